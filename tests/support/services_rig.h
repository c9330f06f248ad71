#pragma once

#include "quarnel/host.h"
#include "quarnel/services.h"
#include "story/game_state.h"
#include "support/headless_platform.h"

namespace support {

/// Stands in for the game above the services. Message 25 reads "#25".
class RecordingHost final : public quarnel::Texts,
                            public quarnel::Errors,
                            public quarnel::Sounds,
                            public quarnel::Screen,
                            public quarnel::Saving {
public:
    explicit RecordingHost(platform::Audio& audio) : audio_(audio) {}

    [[nodiscard]] quarnel::Host pieces() { return {*this, *this, *this, *this}; }

    std::string messageGet(story::MessageId id) override;
    std::string languageCode() const override { return language; }
    void displayEpicErrorToNoneClients(std::string_view text) override { errors.emplace_back(text); }
    void gameSave() override { ++saves; }
    void setDisableNextDisplayImages(bool disable) override { disableNextDisplayImages = disable; }
    bool soundIsMuted() const override { return isMuted; }
    platform::AudioClipPointer soundLoad(std::string_view path) override { return audio_.load(path); }
    platform::AudioClipPointer soundStream(std::string_view path) override { return audio_.stream(path); }
    std::optional<int> playLoadedFile(const platform::AudioClipPointer& clip, platform::Repeat repeat) override;

    std::string language = "en";
    /// Texts that are to read otherwise.
    std::map<story::MessageId, std::string> messages;
    bool isMuted = false;

    std::vector<std::string> errors;
    int saves = 0;
    int restarts = 0;
    int newsClosings = 0;
    bool disableNextDisplayImages = false;

private:
    platform::Audio& audio_;
};

inline const std::string serverLocation = "https://maker.example/backbone/";

struct RigOptions {
    quarnel::BuildSettings settings{.server = {.location = serverLocation}};
    HeadlessOptions platform{.device = {.targetStore = "google"}};
    story::GameState state;
    /// With one, the services use the real web and a real worker thread, and trust this certificate.
    std::filesystem::path certificateFile;
};

RigOptions onMarket(quarnel::Market market);
RigOptions onPhone();
RigOptions inTestConfigMode();

/// The services on the headless platform, with their texts in place.
class ServicesRig : public HeadlessPlatform {
    std::unique_ptr<platform::Web> realWeb_;
    std::unique_ptr<platform::Worker> realWorker_;

public:
    explicit ServicesRig(const RigOptions& options = {});

    /// What the game does with the services as it starts. The answers are still to come.
    void startUp();
    /// Puts a zip on the recording web, and gives its data key.
    std::string publish(const std::string& name, const std::string& zip);
    /// Puts a package straight into storage, as `packageZip` makes it.
    void install(const std::string& name, const std::string& entries);
    /// The configuration with its server key added.
    std::string withServerKey(const std::string& config) const;
    /// Has a report answered with `text`.
    void receive(const std::string& text);

    quarnel::BuildSettings settings;
    story::GameState state;
    RecordingHost host{audio};
    quarnel::CallHome callHome;
    quarnel::Services services;

private:
    platform::Platform platformWithRealParts();
};

} // namespace support
