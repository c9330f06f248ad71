#pragma once

#include "quarnel/build_settings.h"

#include <filesystem>

// What was chosen in CMake: see cmake/Settings.cmake.

[[nodiscard]] quarnel::BuildSettings configuredSettings();
[[nodiscard]] bool countsAsSimulator();
[[nodiscard]] std::filesystem::path resourceFolder();
