# The build settings. src/configured_settings.cpp.in carries them into the program.

option(TORQUEMOOR_FULL_VERSION "The full edition" ON)
option(TORQUEMOOR_PRODUCTION_MODE "A store build; switches the three modes below off" ON)
option(TORQUEMOOR_BETA_MODE "A build for testers" OFF)
option(TORQUEMOOR_DEV_MODE "Quicker fades, and the view's id on the screen" OFF)
option(TORQUEMOOR_SIMULATOR_TEST_CONFIG "Call home with the test token (developer mode in the simulator only)" OFF)
option(TORQUEMOOR_DEBUG_TEXT_ON_SCREEN "A debug text in the top-left corner" OFF)
option(TORQUEMOOR_SIMULATOR "Count as the desktop simulator, not as a device" OFF)

set(markets google apple amazon samsung nook windows)
set(TORQUEMOOR_MARKET google CACHE STRING "The store that the build is made for")
set_property(CACHE TORQUEMOOR_MARKET PROPERTY STRINGS ${markets})
if(NOT TORQUEMOOR_MARKET IN_LIST markets)
    message(FATAL_ERROR "TORQUEMOOR_MARKET must be one of: ${markets}")
endif()
