#pragma once

#include "platform/platform.h"
#include "quarnel/build_settings.h"
#include "quarnel/later.h"

#include <cstdint>

namespace story {
class GameState;
}

namespace quarnel {

class CallHome;
class NewsPopup;
class Packages;
class Screen;
class Storefront;
class Texts;
struct NewsEntry;

/// Shows the entries of the maker's news package in turn, one to a popup, leaving out news of this very game.
class News {
public:
    News(const BuildSettings& settings, const platform::Platform& platform, story::GameState& state, Texts& texts,
         Screen& screen, CallHome& callHome, Packages& packages, Storefront& storefront);
    ~News();

    /// Is told each time the popup has been closed.
    void setClosedCallback(std::function<void()> callback) { closed_ = std::move(callback); }

    /// A popup that is already up stays as it is.
    void setPackage(std::string name) { package_ = std::move(name); }
    void setSecondsInBetween(std::int64_t seconds) { newsSecondsInBetween_ = seconds; }
    void newsUpdateLanguageStrings();

    void newsShowIfEnoughTimeHasPassed();
    /// Shows news whatever the time, and keeps the next redraw from covering it.
    void newsShowNow();
    /// Stays true for a moment after closing, so that the closing touch does nothing else.
    [[nodiscard]] bool newsIsShowingOnScreen() const;
    [[nodiscard]] bool doWeHaveNewsToShow() const;

private:
    [[nodiscard]] std::vector<NewsEntry> readEntries() const;
    /// Returns whether the popup is up.
    bool renderNews();
    void handleTapEventClose();
    void handleTapEventImage(const NewsEntry& entry);
    void stopNews();

    const BuildSettings& settings_;
    platform::Log& log_;
    platform::Clock& clock_;
    platform::Stage& stage_;
    platform::Device& device_;
    platform::Outside& outside_;
    story::GameState& state_;
    Texts& texts_;
    Screen& screen_;
    CallHome& callHome_;
    Packages& packages_;
    Storefront& storefront_;
    std::function<void()> closed_;

    std::string package_;
    std::int64_t newsSecondsInBetween_ = 30;
    std::string language_ = "en";
    bool isDisplayed_ = false;
    std::unique_ptr<NewsPopup> popup_;
    Later later_;
};

} // namespace quarnel
