# add_ogg_sounds(<target> <output folder>)
#
# The market "windows" ships Ogg files. This adds a target, built by default, that converts every MP3 under assets/ to
# the same relative path in the output folder. mpg123 is the decoder that the game uses too, so loops keep their
# exact length. The tools are listed in scripts/packages/ogg.txt.
function(add_ogg_sounds target folder)
    find_program(MPG123 mpg123 REQUIRED)
    find_program(OGGENC oggenc REQUIRED)
    set(assets "${PROJECT_SOURCE_DIR}/assets")
    file(GLOB_RECURSE sounds RELATIVE "${assets}" CONFIGURE_DEPENDS "${assets}/*.mp3")
    set(converted "")
    foreach(sound IN LISTS sounds)
        cmake_path(REPLACE_EXTENSION sound LAST_ONLY .ogg OUTPUT_VARIABLE name)
        cmake_path(GET name PARENT_PATH subfolder)
        add_custom_command(
            OUTPUT "${folder}/${name}"
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}/${subfolder}"
            COMMAND "${MPG123}" --quiet --wav "${folder}/${name}.wav" "${assets}/${sound}"
            COMMAND "${OGGENC}" --quiet --quality 5 --serial 1 --output "${folder}/${name}" "${folder}/${name}.wav"
            COMMAND "${CMAKE_COMMAND}" -E rm "${folder}/${name}.wav"
            DEPENDS "${assets}/${sound}"
            COMMENT "Converting ${name}"
            VERBATIM)
        list(APPEND converted "${folder}/${name}")
    endforeach()
    add_custom_target(${target} ALL DEPENDS ${converted})
endfunction()
