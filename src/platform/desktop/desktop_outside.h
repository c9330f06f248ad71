#pragma once

#include "platform/outside.h"

#include <functional>

namespace platform {

/// A program and its arguments, which no shell ever sees.
using Command = std::vector<std::string>;

/// Starts the program and leaves it to itself. Returns false when it cannot be started.
bool launchDetached(Command command);

/// Opens links and mail in the user's own programs. A desktop has no share sheet, and a web page stands in for the
/// store's popups.
class DesktopOutside final : public Outside {
public:
    /// `targetStore` decides by which of its ids the store's page is asked for an app.
    DesktopOutside(std::string storeUrl, std::function<bool(Command)> launch, std::string targetStore = "none")
        : storeUrl_(std::move(storeUrl)), targetStore_(std::move(targetStore)), launch_(std::move(launch)) {}

    /// Links also come from downloaded news, so anything that could be taken for an option or a local file is refused.
    bool openUrl(std::string_view url) override;
    bool composeMail(const Mail& mail) override;
    bool canShare(std::string_view) const override { return false; }
    bool share(const Share&) override { return false; }
    bool showStorePopup(const StoreListing& listing) override;
    bool showRatingPopup(const StoreListing& listing) override;

private:
    std::string storePage(const StoreListing& listing) const;

    std::string storeUrl_;
    std::string targetStore_;
    std::function<bool(Command)> launch_;
};

} // namespace platform
