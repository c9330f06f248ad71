#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

class Device;
class Worker;

/// The phone OS lets a game neither unpack a zip, nor list a folder, nor read the device's id. It asks the native side
/// for these by event, and this class answers with the layer's own means. Files are named within the documents folder.
class NativeEvents {
public:
    /// What `DeviceInfo::platformName` is on the phone OS.
    static constexpr std::string_view phonePlatformName = "Windows Phone";

    using Fields = std::map<std::string, std::string>;
    using Listener = std::function<void(const Fields&)>;

    NativeEvents(Device& device, Worker& worker) : device_(device), worker_(worker) {}

    [[nodiscard]] bool isOnPhone() const;

    /// Returns the event's answer, if it has one at once:
    /// - "Native_GetWindowsLiveAnonymousID" gives an anonymous id of the device.
    /// - "Native_DeleteFolder" deletes `folder`.
    /// - "Native_UnZipfile" unpacks `folder` from `zipFile`, and then raises the event `onCompletedEvent`, whose
    ///   `progress` is "error" if that failed.
    std::string dispatch(std::string_view name, const Fields& fields = {});
    /// The listener hears the next event of that name, and no other.
    void listenOnce(std::string name, Listener listener);

private:
    void unzip(const Fields& fields);

    Device& device_;
    Worker& worker_;
    std::multimap<std::string, Listener> listeners_;
};

} // namespace platform
