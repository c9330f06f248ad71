/*
 * Picks a news entry, shows it in a popup and reacts to the taps on it. Both show methods first
 * ask doWeHaveNewsToShow() and then call renderNews(), which puts up the popup and saves the index
 * of the entry to show next time. The tap handlers for the picture and the X end in stopNews(),
 * which takes the popup down. The next index and the last display date live in the saved game,
 * while the displayed flag lasts only as long as this object.
 */
#include "quarnel/news/news.h"

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/outside.h"
#include "platform/stage.h"
#include "quarnel/backbone/call_home.h"
#include "quarnel/backbone/package_index.h"
#include "quarnel/backbone/packages.h"
#include "quarnel/host.h"
#include "quarnel/news/news_entry.h"
#include "quarnel/news/news_popup.h"
#include "quarnel/storefront.h"
#include "story/game_state.h"

#include <fmt/core.h>

#include <algorithm>

namespace quarnel {

using story::NumberFlag;

namespace {

// For this long after closing, newsIsShowingOnScreen() still answers true and doWeHaveNewsToShow()
// false, so no other popup can open.
constexpr platform::Milliseconds lingerAfterClosing{100};

/// The first entry after `start` that is not about this game, going round. Entries count from 1.
std::optional<std::size_t> getNextIndexValidNewsIndex(const std::vector<NewsEntry>& entries, std::size_t start) {
    // As `start` counts from 1, it is also the zero-based place of the entry after it. With 3
    // entries and start 3, the first place tried is 3 % 3 = 0, which is entry 1. The start entry
    // itself comes last, so a sole valid entry follows itself. An empty list skips the loop and
    // with it the division by zero.
    for (std::size_t step = 0; step < entries.size(); ++step) {
        const std::size_t place = (start + step) % entries.size();
        if (!entries[place].isAboutThisGame)
            return place + 1;
    }
    return std::nullopt;
}

/// A dot of the domain stands for any character.
bool isSurveyLink(std::string_view link, const LinkSettings& links) {
    const std::string pattern = links.webDomain + "/survey";
    const auto matches = [](char letter, char wanted) { return wanted == '.' || letter == wanted; };
    return std::search(link.begin(), link.end(), pattern.begin(), pattern.end(), matches) != link.end();
}

} // namespace

News::News(const BuildSettings& settings, const platform::Platform& platform, story::GameState& state, Texts& texts,
           Screen& screen, CallHome& callHome, Packages& packages, Storefront& storefront)
    : settings_(settings), log_(platform.log), clock_(platform.clock), stage_(platform.stage), device_(platform.device),
      outside_(platform.outside), state_(state), texts_(texts), screen_(screen), callHome_(callHome),
      packages_(packages), storefront_(storefront), later_(platform.timers) {}

// Defined here because the header only declares NewsPopup, and deleting it through the unique_ptr
// needs the full type.
News::~News() = default;

void News::newsUpdateLanguageStrings() {
    // The code is kept until the next call, so this has to run again after the player changes
    // language. It selects the texts of the entries and is added to survey links.
    language_ = texts_.languageCode();
}

void News::newsShowIfEnoughTimeHasPassed() {
    if (!settings_.features.useNews)
        return;
    if (!doWeHaveNewsToShow()) {
        log_.print("NEWS: I don't have news even though it is time!");
        return;
    }
    // A date of 1 lies so far back that, with the default gap, the first news is due at once.
    if (state_.get(NumberFlag::_newsLastDisplayDate) == 0) {
        state_.set(NumberFlag::_newsLastDisplayDate, 1);
        log_.print("NEWS: setting initial date 1");
    }

    const std::int64_t now = clock_.seconds();
    const std::int64_t lastDate = state_.get(NumberFlag::_newsLastDisplayDate);
    // With a gap of 30, a last display at 980 and the time at 1000, latest is 970 and 10 seconds
    // remain. At 1010 both are 980 and the news is shown.
    if (const std::int64_t latest = now - newsSecondsInBetween_; lastDate > latest) {
        log_.print(fmt::format("NEWS: not enough time has passed; {} seconds are still required.", lastDate - latest));
        return;
    }
    log_.print(
        fmt::format("NEWS: Showing news as enough time has passed @ index {}", state_.get(NumberFlag::_newsNextIndex)));
    // The date moves on only if a popup came up, so a failed attempt does not start a new wait.
    if (renderNews())
        state_.set(NumberFlag::_newsLastDisplayDate, now);
}

void News::newsShowNow() {
    if (!settings_.features.useNews)
        return;
    const bool hasNews = doWeHaveNewsToShow();
    log_.print(hasNews ? fmt::format("NEWS: Force news now @ index {} ", state_.get(NumberFlag::_newsNextIndex))
                       : "NEWS: I don't have news to force up!");
    // The flag is also written when nothing was shown: false lets the next redraw draw as usual.
    screen_.setDisableNextDisplayImages(hasNews && renderNews());
}

bool News::newsIsShowingOnScreen() const {
    return isDisplayed_;
}

bool News::doWeHaveNewsToShow() const {
    if (package_.empty())
        return false;
    log_.print(fmt::format("News displayed on screen? {}", isDisplayed_));
    // The search goes full circle, so starting from 1 merely asks whether any entry is valid. A
    // popup that is up answers first and spares reading the package.
    return !isDisplayed_ && getNextIndexValidNewsIndex(readEntries(), 1);
}

std::vector<NewsEntry> News::readEntries() const {
    const std::filesystem::path folder = packages_.folderOf(package_);
    std::vector<NewsEntry> entries;
    if (const auto index = package_index::load(folder)) {
        // Entries about this game stay in the list too, so that an index counts the elements of
        // the package and does not depend on the filter.
        for (const platform::XmlNode& element : index->child)
            entries.push_back(readNewsEntry(element, folder, language_));
    }
    return entries;
}

bool News::renderNews() {
    const std::vector<NewsEntry> entries = readEntries();
    const int count = static_cast<int>(entries.size());
    const std::int64_t stored = state_.get(NumberFlag::_newsNextIndex);
    // A saved index outside 1 to count, such as 0, or 7 when the package now has 5 entries, is
    // replaced by a search from a random start. The callers have already made sure that there is
    // an entry to find.
    const auto index = stored >= 1 && stored <= count
                           ? static_cast<std::size_t>(stored)
                           : getNextIndexValidNewsIndex(entries, static_cast<std::size_t>(device_.random(1, count)));
    if (!index)
        return false;

    const NewsEntry& entry = entries[*index - 1];
    const auto picture = entry.picture.empty() ? nullptr : stage_.picture(entry.picture.string());
    if (!picture) {
        log_.print("NEWS: INVALID news article: no image! not displaying anything then!");
        return false;
    }

    // The picture's handler takes its own copy of the entry, because the list it comes from ends
    // with this call.
    const NewsPopup::Handlers handlers{
        .onPicture = [this, entry] { handleTapEventImage(entry); },
        .onClose = [this] { handleTapEventClose(); },
        .onBackdrop = [this] { log_.print("NEWS: the boarder was tapped, doing nothing!"); }};
    popup_ = std::make_unique<NewsPopup>(stage_, settings_, entry, picture->size, handlers);
    isDisplayed_ = true;
    if (const auto next = getNextIndexValidNewsIndex(entries, *index))
        state_.set(NumberFlag::_newsNextIndex, static_cast<std::int64_t>(*next));
    return true;
}

void News::handleTapEventClose() {
    log_.print("NEWS: the X for closed was tapped");
    stopNews();
}

void News::handleTapEventImage(const NewsEntry& entry) {
    log_.print("NEWS: Tapped! Loading ");
    // The order decides: an entry that the store sells opens its store page even if it also has a
    // web link.
    if (storefront_.sells(entry.storeIds)) {
        callHome_.callHomeNewsTapped(entry.shortcode);
        stopNews();
        storefront_.openPage(entry.storeIds);
    } else if (isSurveyLink(entry.webLink, settings_.links)) {
        callHome_.callHomeSurveyRequested();
        stopNews();
        outside_.openUrl(entry.webLink + "?lang=" + language_);
    } else if (!entry.webLink.empty()) {
        callHome_.callHomeExternalOther();
        stopNews();
        outside_.openUrl(entry.webLink);
    } else {
        stopNews();
        storefront_.showComingSoon();
    }
}

void News::stopNews() {
    popup_.reset();
    // The timer belongs to later_, so it is dropped if News goes first. The closed callback below
    // runs before it fires, while the news still counts as showing.
    later_.after(lingerAfterClosing, [this] { isDisplayed_ = false; });
    if (closed_)
        closed_();
}

} // namespace quarnel
