/*
 * Answers the game's native events: an id at once, a folder deletion on the spot, and unpacking on
 * a worker with the outcome told to a listener. Names it does not know get an empty answer.
 */
#include "platform/native_events.h"

#include "platform/device.h"
#include "platform/unzip.h"
#include "platform/worker.h"

namespace platform {

bool NativeEvents::isOnPhone() const {
    return device_.info().platformName == phonePlatformName;
}

std::string NativeEvents::dispatch(std::string_view name, const Fields& fields) {
    if (name == "Native_GetWindowsLiveAnonymousID")
        return device_.deviceId();

    if (name == "Native_UnZipfile") {
        unzip(fields);
    } else if (name == "Native_DeleteFolder") {
        std::error_code ignored;
        std::filesystem::remove_all(device_.documentsFolder() / fields.at("folder"), ignored);
    }
    return {};
}

void NativeEvents::listenOnce(std::string name, Listener listener) {
    listeners_.emplace(std::move(name), std::move(listener));
}

void NativeEvents::unzip(const Fields& fields) {
    // The task owns copies of the folder and the fields, because the caller's may be gone by the
    // time it runs.
    worker_.run([folder = device_.documentsFolder(),
                 fields] { return unzipFolder(folder / fields.at("zipFile"), folder, fields.at("folder")); },
                [this, event = fields.at("onCompletedEvent")](UnzipResult result) {
                    // Taken out before it is called, so it hears one event and may register itself
                    // again from inside.
                    if (const auto listener = listeners_.extract(event))
                        listener.mapped()({{"progress", result == UnzipResult::done ? "complete" : "error"}});
                });
}

} // namespace platform
