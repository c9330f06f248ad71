#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class Environment { device, simulator };

enum class SystemEvent { start, suspend, resume, exit };

struct DeviceInfo {
    std::string platformName = "Linux";
    Environment environment = Environment::device;
    /// The store that the package was made for, if any.
    std::string targetStore = "none";
    /// Language codes such as "de", and a country code such as "AT" (empty when unknown).
    std::string interfaceLanguage = "en";
    std::string localeLanguage = "en";
    std::string country = "US";
    std::filesystem::path resourceFolder;
    std::filesystem::path documentsFolder;
    std::filesystem::path cachesFolder;
};

/// The machine that the game runs on: who it is, where files go, its dice and its back key.
class Device {
public:
    /// Makes the documents and caches folders if they are not there.
    Device(DeviceInfo info, std::uint32_t randomSeed);
    virtual ~Device();

    const DeviceInfo& info() const { return info_; }
    bool isSimulator() const { return info_.environment == Environment::simulator; }
    const std::filesystem::path& resourceFolder() const { return info_.resourceFolder; }
    const std::filesystem::path& documentsFolder() const { return info_.documentsFolder; }
    const std::filesystem::path& cachesFolder() const { return info_.cachesFolder; }
    /// 32 random hex digits that say nothing about the machine, made at first use and kept in the documents folder.
    const std::string& deviceId();

    /// A whole number from `low` to `high`, both included.
    virtual int random(int low, int high);
    /// From 0 up to, but not including, 1.
    float randomFraction();
    void seedRandom(std::uint32_t seed);

    /// A window has no status bar, so the wish is only noted.
    void hideStatusBar() { isStatusBarHidden_ = true; }
    bool isStatusBarHidden() const { return isStatusBarHidden_; }

    /// The loop ends once the current handler has returned.
    void requestExit() { isExitRequested_ = true; }
    bool isExitRequested() const { return isExitRequested_; }

    /// The handler is called when the back key is released, unless that closes an alert or the achievements screen.
    void onBackKey(std::function<void()> handler) { backKeyHandler_ = std::move(handler); }
    void backKeyReleased();

    void onSystemEvent(std::function<void(SystemEvent)> handler) { systemEventHandler_ = std::move(handler); }
    void announce(SystemEvent event) const;

private:
    struct Dice;

    DeviceInfo info_;
    std::unique_ptr<Dice> dice_;
    std::string deviceId_;
    std::function<void()> backKeyHandler_;
    std::function<void(SystemEvent)> systemEventHandler_;
    bool isStatusBarHidden_ = false;
    bool isExitRequested_ = false;
};

} // namespace platform
