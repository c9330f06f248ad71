/*
 * Offers the player a list of places to send snapshots to and carries out the choice.
 * chooseShareLocations() fills shareLocations_ and has to run before the prompt, which turns each
 * entry into a button. The entry's key then decides the path: "discard" ends there, "mail" goes to
 * the mail composer, and any other key is handed on as the name of a sharing service.
 */
#include "aids/photo_sharing.h"

#include "platform/device.h"
#include "platform/outside.h"
#include "quarnel/backbone/call_home.h"
#include "quarnel/gamecenter.h"

#include <fmt/core.h>

namespace aids {
namespace {

constexpr story::MessageId promptText = 153;
constexpr story::MessageId shareText = 4094;
constexpr int photographerAchievement = 12;

} // namespace

PhotoSharing::PhotoSharing(const platform::Platform& platform, const quarnel::BuildSettings& settings,
                           core::Messages& messages, core::Alerts& alerts, quarnel::CallHome& callHome,
                           quarnel::GameCenter& gameCenter)
    : outside_(platform.outside), dialogs_(platform.dialogs), device_(platform.device), settings_(settings),
      messages_(messages), alerts_(alerts), callHome_(callHome), gameCenter_(gameCenter) {}

void PhotoSharing::chooseShareLocations() {
    // Windows gets no candidates of its own, and so comes down to mail below.
    if (settings_.market == quarnel::Market::apple)
        shareLocations_ = {{"twitter", 131}, {"facebook", 32}, {"sinaWeibo", 540}, {"tencentWeibo", 542}};
    else if (settings_.market != quarnel::Market::windows)
        shareLocations_ = {{"share", 541}};
    std::erase_if(shareLocations_, [this](const ShareLocation& location) { return !outside_.canShare(location.key); });

    // Mail is offered only when no service is left. If twitter alone can be shared to, the buttons
    // are twitter and discard; if nothing can, they are mail and discard.
    if (shareLocations_.empty())
        shareLocations_.push_back({"mail", 31});
    // Added after the filter, so that it is not put to canShare() and comes last in the list.
    shareLocations_.push_back({"discard", 134});
}

void PhotoSharing::promptClientIFAndWhereTheyWantToSavePictures(const Snapshots& snapshots) {
    std::vector<core::Alerts::Choice> choices;
    // The alert is answered after this method has returned, so each action holds its own copy of
    // the snapshots. The key is only a view, which stays valid because the keys are string
    // literals.
    for (const ShareLocation& location : shareLocations_)
        choices.push_back({location.label, [this, key = location.key, snapshots] {
                               processAnswerToWhateverTheSaidToIFAndWhereTheyWantToSavePictures(key, snapshots);
                           }});
    alerts_.ask(story::word::question, promptText, std::move(choices));
}

void PhotoSharing::processAnswerToWhateverTheSaidToIFAndWhereTheyWantToSavePictures(std::string_view key,
                                                                                    const Snapshots& snapshots) {
    // Comes before the key is looked at, so discarding the picture unlocks the achievement as
    // well.
    gameCenter_.gmCenterUnlockAchievement(photographerAchievement);
    if (key == "discard")
        return;

    std::string text = messages_.messageGet(shareText);
    if (key == "mail")
        return sendOverEmail(text, snapshots);
    // Only this service gets the handle, the tags and the link within the text. For each service
    // the link also travels in the url field.
    if (key == "twitter")
        text += fmt::format(" {} #car #game {}", settings_.links.twitterHandle, settings_.links.shareLink);
    shareSocialPlugin(key, text, snapshots);
}

void PhotoSharing::shareSocialPlugin(std::string_view service, const std::string& text, const Snapshots& snapshots) {
    // The note does not replace the sharing: the call below is made in the simulator too.
    noteInSimulator(fmt::format("Sharing stuff and {} only works on device and if set-up.", service));
    // front() needs at least one snapshot, which the caller must provide.
    outside_.share({.service = std::string(service),
                    .message = text,
                    .image = snapshots.front(),
                    .url = settings_.links.shareLink});
    callHome_.callHomeGameSharedOver(service);
}

void PhotoSharing::sendOverEmail(const std::string& text, const Snapshots& snapshots) {
    noteInSimulator("Sharing over email only works on device if set-up.");
    outside_.composeMail({.subject = text, .body = text, .attachments = snapshots});
    callHome_.callHomeGameSharedOver("email");
}

void PhotoSharing::noteInSimulator(std::string note) {
    if (device_.isSimulator())
        dialogs_.showAlert({.title = "NOTE", .message = std::move(note), .buttons = {"Close note."}});
}

} // namespace aids
