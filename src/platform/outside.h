#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Mail {
    /// Empty to let the player choose.
    std::string to;
    std::string subject;
    std::string body;
    std::vector<std::filesystem::path> attachments;
};

struct Share {
    /// A social network, or "share" for the general sheet.
    std::string service;
    std::string message;
    std::filesystem::path image;
    std::string url;
};

/// What the stores call one app. An id is empty where the app is not sold.
struct StoreListing {
    std::string iOSAppId;
    std::string nookAppEAN;
    std::string androidAppPackageName;
    std::vector<std::string> supportedAndroidStores;
};

/// The ways out of the game and into other programs. None of them waits. Each returns whether it could be started.
class Outside {
public:
    virtual ~Outside() = default;

    virtual bool openUrl(std::string_view url) = 0;
    virtual bool composeMail(const Mail& mail) = 0;
    virtual bool canShare(std::string_view service) const = 0;
    virtual bool share(const Share& share) = 0;
    virtual bool showStorePopup(const StoreListing& listing) = 0;
    virtual bool showRatingPopup(const StoreListing& listing) = 0;
};

} // namespace platform
