/*
 * Takes a configuration, either the stored one at start or a fresh one from a reply, checks it,
 * and applies it to the news and the carousel. Both ways meet in `process`, which rejects the
 * text, makes keys from it in test mode, or passes it to `apply`. That stores it, tells `CallHome`
 * its version and looks for the named packages, which are used at once if they are in storage and
 * fetched otherwise. Downloads end later, so each success callback compares the count it captured
 * with `applied_` before it switches a package.
 */
#include "quarnel/backbone/server_config.h"

#include "platform/dialogs.h"
#include "platform/log.h"
#include "quarnel/backbone/call_home.h"
#include "quarnel/backbone/packages.h"
#include "quarnel/carousel/carousel.h"
#include "quarnel/host.h"
#include "quarnel/news/news.h"
#include "quarnel/replace_all.h"
#include "story/game_state.h"

#include <fmt/core.h>

namespace quarnel {

using story::NumberFlag;
using story::TextFlag;

namespace {

/// The news is needed first, so it gets the line to itself for a while.
constexpr platform::Milliseconds carouselDownloadDelay{12'000};

constexpr auto testModeTitle = "TESTCONFIGMODE";

} // namespace

ServerConfig::ServerConfig(const BuildSettings& settings, const platform::Platform& platform, story::GameState& state,
                           Saving& saving, CallHome& callHome, Packages& packages, News& news, Carousel& carousel)
    : settings_(settings), log_(platform.log), dialogs_(platform.dialogs), state_(state), saving_(saving),
      callHome_(callHome), packages_(packages), news_(news), carousel_(carousel),
      keyGeneration_(settings.server, platform.log, packages), later_(platform.timers) {
    // The handler holds a bare `this` and is not taken back here, so `CallHome` must not deliver a
    // reply once this object is gone.
    callHome_.setServerUpdate(
        [this](const std::string& version, const std::string& text) { processFreshConfig(version, text); });
}

void ServerConfig::processServerConfigInDatabase() {
    if (!settings_.features.useBackbone)
        return;

    // Version 0 stands for "nothing stored", which is why the purge below writes 0 along with the
    // empty text.
    const std::int64_t version = state_.get(NumberFlag::_serverConfigVersion);
    if (settings_.simulatorTestConfig) {
        log_.print("BACKBONE: Testing new configs... purging current configs on file.");
        state_.set(NumberFlag::_serverConfigVersion, 0);
        state_.set(TextFlag::_serverConfigStringData, "");
    } else if (version == 0) {
        log_.print("BACKBONE: I don't have server configs in database yet... oh well!");
    } else {
        process(std::to_string(version), state_.get(TextFlag::_serverConfigStringData), Source::database);
    }
}

void ServerConfig::processFreshConfig(const std::string& version, const std::string& text) {
    if (settings_.features.useBackbone)
        process(version, text, Source::reply);
}

// `version` only serves the log of a rejected text. What is stored and reported on success is the
// version inside the text itself.
void ServerConfig::process(const std::string& version, std::string text, Source source) {
    const ConfigPairs pairs = splitServerString(text);
    // A text that asks for new keys cannot have a valid server key yet, so that check is skipped
    // for it. This needs test mode; in any other build such a text has to pass the full check.
    const bool wantsKeys = settings_.simulatorTestConfig && keyGeneration_.determineIfKeyGenMode(pairs);
    if (const auto fault =
            findConfigFault(pairs, settings_.server, wantsKeys ? ServerKeyCheck::skipped : ServerKeyCheck::required)) {
        logRejection(*fault, version, text);
        return;
    }

    if (wantsKeys) {
        keyGeneration_.generateFullCodes(pairs);
        dialogs_.showAlert(
            {testModeTitle,
             "Your new keys are in the console. Upload the new keys and re-run the game... you'll see it work.",
             {"Stop playing!"}});
        // Key generation ends here: the text is neither stored nor applied, and the packages in
        // use stay.
        return;
    }
    if (settings_.simulatorTestConfig)
        dialogs_.showAlert(
            {testModeTitle,
             "Your news keys appear to be working! Time to make them live and turn off test config mode.",
             {"Good luck!"}});

    log_.print(fmt::format("BACKBONE: {} config v{} is valid! Applying it now...",
                           source == Source::reply ? "Fresh/new server" : "DB loaded",
                           valueOf(pairs, config::version)));
    apply(pairs, std::move(text));
}

// A configuration that was meant for a developer's build has the trigger in it, which a player's log must not show.
void ServerConfig::logRejection(const std::string& fault, const std::string& version, const std::string& text) {
    log_.print("BACKBONE: FAILED VALIDATION: " + fault);
    log_.print(fmt::format("BACKBONE: I could not validate the server config (v{}). Not keeping it, got:\n{}", version,
                           replaceAll(text, settings_.server.keyGenerationTrigger, "******")));
}

// Versions are not compared, so that the server can also go back to an older one.
void ServerConfig::apply(const ConfigPairs& pairs, std::string text) {
    // Counted before the callbacks below capture it. If configuration A makes this 1 and B makes
    // it 2 while A's package is still loading, A's callback compares 1 with 2 and leaves B's
    // choice alone. Counting after the captures would make every download look outdated.
    ++applied_;
    // A version that is not a whole number would be kept as 0, and the next start would then
    // ignore the stored text.
    const std::int64_t version = wholeNumber(valueOf(pairs, config::version)).value_or(0);
    state_.set(NumberFlag::_serverConfigVersion, version);
    state_.set(TextFlag::_serverConfigStringData, std::move(text));
    callHome_.setServerConfigVersion(version);

    if (settings_.features.useNews) {
        applyNews(pairs);
        // Without a readable interval the current one stays in force.
        if (const auto seconds = wholeNumber(valueOf(pairs, config::newsInterval)))
            news_.setSecondsInBetween(*seconds);
    }
    if (settings_.features.useCarousel)
        applyCarousel(pairs);
    // Saved without waiting for the packages. If a download fails, the next start finds the stored
    // text, misses the package in storage and asks for it again.
    saving_.gameSave();
}

void ServerConfig::applyNews(const ConfigPairs& pairs) {
    const std::string name = valueOf(pairs, config::news.name);
    if (name.empty())
        return;
    // This is the usual way at every start after the first. The next index and the last display
    // date are left alone, so known news carries on where it was instead of popping up anew.
    if (packages_.validateNewsOrCarouselContents(name)) {
        log_.print(fmt::format("NEWS: Using news {} (previously downloaded).", name));
        news_.setPackage(name);
        return;
    }

    // The name and the count are copied, because `pairs` is gone by the time the transfer ends. If
    // the same configuration arrives twice, the first callback is refused, but the second one
    // carries the newer count and sets the package.
    const auto onSuccess = [this, name, applied = applied_] {
        if (!isLatest(applied)) {
            log_.print(
                fmt::format("NEWS: News {} loaded, but a newer server config has come since. Not using it.", name));
            return;
        }
        log_.print(fmt::format("NEWS: NEW news loaded! ({}).", name));
        news_.setPackage(name);
        // Any entry may come first, and it is due at once.
        state_.set(NumberFlag::_newsNextIndex, -1);
        state_.set(NumberFlag::_newsLastDisplayDate, 1);
    };
    // A failure only leaves a line in the log; the news that was in use stays.
    const auto onFailure = [this, name](std::string_view reason) {
        log_.print(fmt::format("NEWS: Failed to get a new news ({}) : {}", name, reason));
    };
    packages_.getNewsOrCarouselContents(name, valueOf(pairs, config::news.dataKey), onSuccess, onFailure);
}

void ServerConfig::applyCarousel(const ConfigPairs& pairs) {
    const std::string name = valueOf(pairs, config::carousel.name);
    if (name.empty())
        return;
    if (packages_.validateNewsOrCarouselContents(name)) {
        log_.print(fmt::format("CAROUSEL: Using carousel {} (previously downloaded).", name));
        carousel_.setPackage(name);
        return;
    }

    // The 12 in this text is written by hand and has to follow `carouselDownloadDelay`.
    log_.print("CAROUSEL: Downloading the a new carousel in 12 seconds (news and ads need priority!).");
    // The count is captured now and not when the delay ends. Read 12 seconds later, it would match
    // whatever came in between, and an old carousel could replace a newer one.
    later_.after(carouselDownloadDelay, [this, name, dataKey = valueOf(pairs, config::carousel.dataKey),
                                         applied = applied_] { downloadCarousel(name, dataKey, applied); });
}

// A carousel that a newer configuration has replaced is still fetched, but kept on file only.
void ServerConfig::downloadCarousel(const std::string& name, const std::string& dataKey, std::uint64_t applied) {
    const auto onSuccess = [this, name, applied] {
        if (!isLatest(applied)) {
            log_.print(fmt::format(
                "CAROUSEL: Carousel {} loaded, but a newer server config has come since. Not using it.", name));
            return;
        }
        log_.print(fmt::format("CAROUSEL: Updated carousel loaded! ({}).", name));
        carousel_.setPackage(name);
    };
    const auto onFailure = [this, name](std::string_view reason) {
        log_.print(fmt::format("CAROUSEL: Failed to carousel ({}) : {}", name, reason));
    };
    packages_.getNewsOrCarouselContents(name, dataKey, onSuccess, onFailure);
}

} // namespace quarnel
