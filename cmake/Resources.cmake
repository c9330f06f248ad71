# Where the program finds its pictures, sounds and texts: in the tree that it was built from, or once it is installed,
# in the data folder beside its own.

include(GNUInstallDirs)

set(TORQUEMOOR_BUILT_RESOURCES "${PROJECT_SOURCE_DIR}/assets")
if(TORQUEMOOR_MARKET STREQUAL "windows")
    include(OggSounds)
    set(TORQUEMOOR_BUILT_RESOURCES "${PROJECT_BINARY_DIR}/assets")
    add_ogg_sounds(ogg_sounds "${TORQUEMOOR_BUILT_RESOURCES}")
    add_custom_target(copied_resources ALL
        COMMAND "${CMAKE_COMMAND}" -E copy_directory "${PROJECT_SOURCE_DIR}/assets" "${TORQUEMOOR_BUILT_RESOURCES}")
endif()

cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_DATADIR BASE_DIRECTORY "${CMAKE_INSTALL_FULL_BINDIR}"
           OUTPUT_VARIABLE TORQUEMOOR_INSTALLED_RESOURCES)
cmake_path(APPEND TORQUEMOOR_INSTALLED_RESOURCES torquemoor)

# That market plays only the Ogg files, so it ships no MP3 beside them.
set(unshipped "")
if(TORQUEMOOR_MARKET STREQUAL "windows")
    set(unshipped PATTERN "*.mp3" EXCLUDE)
endif()
install(DIRECTORY "${TORQUEMOOR_BUILT_RESOURCES}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/torquemoor" ${unshipped})
install(FILES "${PROJECT_SOURCE_DIR}/cmake/torquemoor.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_SOURCE_DIR}/assets/icon.png" RENAME torquemoor.png
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps")
