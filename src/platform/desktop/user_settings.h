#pragma once

#include "platform/device.h"

#include <string_view>

namespace platform {

/// Gives the value of an environment variable, or null.
using VariableReader = std::function<const char*(const char* name)>;

/// Finds the user's language, country and folders by the variables alone, so a locale need not be installed to count.
DeviceInfo readUserSettings(const VariableReader& variables, std::string_view folderName);

} // namespace platform
