#pragma once

#include "platform/platform.h"
#include "quarnel/backbone/key_generation.h"
#include "quarnel/build_settings.h"
#include "quarnel/later.h"

#include <cstdint>

namespace story {
class GameState;
}

namespace quarnel {

class CallHome;
class Carousel;
class News;
class Saving;

/// What the maker's server may steer: the news package, the time between two popups, and the carousel's package.
/// A valid configuration is kept with the saved game and applied again at every start. An invalid one changes nothing.
/// The latest valid one decides: a package that an earlier one is still fetching is kept on file, but not used.
class ServerConfig {
public:
    ServerConfig(const BuildSettings& settings, const platform::Platform& platform, story::GameState& state,
                 Saving& saving, CallHome& callHome, Packages& packages, News& news, Carousel& carousel);

    /// Checks and applies the stored configuration. Called once, after the saved game is loaded.
    void processServerConfigInDatabase();
    /// Checks and applies a configuration that a reply has brought.
    void processFreshConfig(const std::string& version, const std::string& text);

private:
    enum class Source { reply, database };

    void process(const std::string& version, std::string text, Source source);
    void logRejection(const std::string& fault, const std::string& version, const std::string& text);
    void apply(const ConfigPairs& pairs, std::string text);
    void applyNews(const ConfigPairs& pairs);
    void applyCarousel(const ConfigPairs& pairs);
    void downloadCarousel(const std::string& name, const std::string& dataKey, std::uint64_t applied);
    /// Whether no configuration has been applied since the one that was counted as `applied`.
    [[nodiscard]] bool isLatest(std::uint64_t applied) const { return applied == applied_; }

    const BuildSettings& settings_;
    platform::Log& log_;
    platform::Dialogs& dialogs_;
    story::GameState& state_;
    Saving& saving_;
    CallHome& callHome_;
    Packages& packages_;
    News& news_;
    Carousel& carousel_;
    KeyGeneration keyGeneration_;
    /// How many configurations have been applied in this run.
    std::uint64_t applied_ = 0;
    Later later_;
};

} // namespace quarnel
