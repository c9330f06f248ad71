# add_layer(<name> [FOLDERS <subfolder>...] [USES <layer>...] [LIBRARIES <library>...])
#
# Makes a library of the sources in the current folder and in FOLDERS. A layer links only the layers that it USES, so
# a call that points upwards does not link. LIBRARIES stay private to it.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;USES;LIBRARIES")
    list(TRANSFORM layer_FOLDERS APPEND "/*.cpp")
    file(GLOB sources CONFIGURE_DEPENDS *.cpp ${layer_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${layer_USES} fmt::fmt PRIVATE ${layer_LIBRARIES})
    set_property(GLOBAL APPEND PROPERTY TORQUEMOOR_LAYERS ${name})
endfunction()
