/*
 * Stands in for the world outside the game: each kind of request is kept in a list of its own by
 * record, and all of them return succeeds. canShare goes by shareServices alone and records
 * nothing.
 */
#pragma once

#include "platform/outside.h"

#include <algorithm>

namespace support {

/// Notes what would have been opened.
class RecordingOutside final : public platform::Outside {
public:
    // The view is made a string first, because record deduces one type from both the list and the
    // request.
    bool openUrl(std::string_view url) override { return record(urls, std::string(url)); }
    bool composeMail(const platform::Mail& mail) override { return record(mails, mail); }
    bool canShare(std::string_view service) const override { return std::ranges::count(shareServices, service) > 0; }
    bool share(const platform::Share& share) override { return record(shares, share); }
    bool showStorePopup(const platform::StoreListing& listing) override { return record(storePopups, listing); }
    bool showRatingPopup(const platform::StoreListing& listing) override { return record(ratingPopups, listing); }

    /// The services that have a share sheet.
    std::vector<std::string> shareServices;
    /// What every request answers.
    bool succeeds = true;

    std::vector<std::string> urls;
    std::vector<platform::Mail> mails;
    std::vector<platform::Share> shares;
    std::vector<platform::StoreListing> storePopups;
    std::vector<platform::StoreListing> ratingPopups;

private:
    template <typename Request>
    bool record(std::vector<Request>& requests, Request request) {
        // Kept even when succeeds is false, so a test can see attempts that were refused.
        requests.push_back(std::move(request));
        return succeeds;
    }
};

} // namespace support
