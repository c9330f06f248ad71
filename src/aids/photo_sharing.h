#pragma once

#include "core/alerts.h"
#include "platform/platform.h"
#include "quarnel/build_settings.h"

namespace quarnel {
class CallHome;
class GameCenter;
} // namespace quarnel

namespace aids {

/// Asks where a snapshot should go, and hands it to the share sheet or the mail program.
class PhotoSharing {
public:
    /// At least one. A mail carries them all, a share sheet the first.
    using Snapshots = std::vector<std::filesystem::path>;

    PhotoSharing(const platform::Platform& platform, const quarnel::BuildSettings& settings, core::Messages& messages,
                 core::Alerts& alerts, quarnel::CallHome& callHome, quarnel::GameCenter& gameCenter);

    /// Finds out which services this device can share to.
    void chooseShareLocations();
    void promptClientIFAndWhereTheyWantToSavePictures(const Snapshots& snapshots);

private:
    struct ShareLocation {
        std::string_view key;
        story::MessageId label;
    };

    void processAnswerToWhateverTheSaidToIFAndWhereTheyWantToSavePictures(std::string_view key,
                                                                          const Snapshots& snapshots);
    void shareSocialPlugin(std::string_view service, const std::string& text, const Snapshots& snapshots);
    void sendOverEmail(const std::string& text, const Snapshots& snapshots);
    void noteInSimulator(std::string note);

    platform::Outside& outside_;
    platform::Dialogs& dialogs_;
    const platform::Device& device_;
    const quarnel::BuildSettings& settings_;
    core::Messages& messages_;
    core::Alerts& alerts_;
    quarnel::CallHome& callHome_;
    quarnel::GameCenter& gameCenter_;
    std::vector<ShareLocation> shareLocations_;
};

} // namespace aids
