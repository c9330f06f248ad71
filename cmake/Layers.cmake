# add_layer(<name> [FOLDERS <subfolder>...] [USES <layer>...] [LIBRARIES <library>...])
#
# Makes a library of the sources in the current folder and in FOLDERS. A layer links only the layers that it USES, so
# a call that points upwards does not link. LIBRARIES stay private to it. Its headers are included by their path from
# the top folder that holds it: "core/inventory.h" from src/, "walkthrough/walkthrough.h" from tools/.
#
# The layer is recorded with its folder and what it uses, for the test that keeps includes pointing down the layers.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;USES;LIBRARIES")
    list(TRANSFORM layer_FOLDERS APPEND "/*.cpp")
    file(GLOB sources CONFIGURE_DEPENDS *.cpp ${layer_FOLDERS})
    add_library(${name} STATIC ${sources})
    cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE folder)
    string(REGEX REPLACE "/.*" "" top "${folder}")
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/${top}")
    target_link_libraries(${name} PUBLIC ${layer_USES} fmt::fmt PRIVATE ${layer_LIBRARIES})
    set_property(GLOBAL APPEND PROPERTY TORQUEMOOR_LAYERS ${name})
    list(JOIN layer_USES " " uses)
    set_property(GLOBAL APPEND PROPERTY TORQUEMOOR_INCLUDE_RULES "layer ${name} ${folder} ${uses}")
endfunction()

# include_layers(<folder> <layer>...)
#
# Records that the sources in the folder, which belong to no layer, include only the given layers and what they use.
function(include_layers folder)
    list(JOIN ARGN " " layers)
    set_property(GLOBAL APPEND PROPERTY TORQUEMOOR_INCLUDE_RULES "reader ${folder} ${layers}")
endfunction()
