#pragma once

#include "platform/device.h"
#include "platform/platform.h"

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

struct DesktopOptions {
    std::string title;
    std::filesystem::path resourceFolder;
    /// The name of the game's own folder among the user's data and caches.
    std::string folderName = "torquemoor";
    /// Counts from the resource folder.
    std::string iconPath = "icon.png";
    Environment environment = Environment::device;
    std::string targetStore = "none";
    /// The web page that stands in for the store's popups.
    std::string storeUrl = "https://store.tindermoth.example/app";
};

/// The platform in a window, with the loop that drives it. It must outlive the game that it is handed to.
class DesktopPlatform {
public:
    /// Throws `std::runtime_error` when no window can be opened.
    explicit DesktopPlatform(const DesktopOptions& options);
    ~DesktopPlatform();

    Platform platform();

    /// Runs until the window is closed or the game asks to exit. It sleeps until an event or the next timer, and draws
    /// only when something has changed.
    void run();

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
};

} // namespace platform
