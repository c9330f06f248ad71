#pragma once

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/local_game_network.h"
#include "platform/native_events.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "platform/stage.h"
#include "support/recording_audio.h"
#include "support/recording_log.h"
#include "support/recording_outside.h"
#include "support/recording_web.h"
#include "support/temp_folder.h"

#include <deque>

namespace support {

/// A picture (by its path) or a text (by its words) that the player can see, and where on the stage it is.
struct Seen {
    std::string name;
    platform::Rect bounds;
    float alpha = 1;
};

/// A text on the stage, with what the game set it with.
struct SetText {
    Seen seen;
    /// The size is the one for the game's language.
    platform::TextOptions options;
    /// The share of its box that its position marks: {0, 0.5} is the middle of its left edge.
    platform::Point anchor;
    /// The box of the group that holds it.
    platform::Rect group;
};

/// A calendar that moves with the virtual timers.
class VirtualClock final : public platform::Clock {
public:
    explicit VirtualClock(const platform::Timers& timers) : timers_(timers) {}
    std::int64_t seconds() const override { return secondsAtStart + timers_.now().count() / 1000; }

    /// The middle of June 2025.
    std::int64_t secondsAtStart = 1'750'000'000;

private:
    const platform::Timers& timers_;
};

/// A device whose dice can be loaded.
class HeadlessDevice final : public platform::Device {
public:
    using Device::Device;
    int random(int low, int high) override;

    /// What `random` gives next, before it goes back to its seed.
    std::deque<int> nextRandoms;
};

/// Writes a stand-in file for each capture, and notes what was on the screen.
class RecordingScreen final : public platform::Screen {
public:
    struct Capture {
        std::filesystem::path file;
        std::vector<Seen> pictures;
        std::vector<Seen> texts;
    };

    explicit RecordingScreen(const platform::Stage& stage) : stage_(stage) {}
    bool capture(const std::filesystem::path& file) override;

    bool succeeds = true;
    std::vector<Capture> captures;

private:
    const platform::Stage& stage_;
};

/// Takes every letter to be half as wide as it is high, which is near enough for everything but tests of fit.
class RoughMeasurer final : public platform::TextMeasurer {
public:
    platform::Size measure(const platform::TextOptions& options, std::string_view language) override;
};

struct HeadlessOptions {
    /// Folders that are left empty become the game's assets, and "documents" and "caches" in `home`.
    platform::DeviceInfo device;
    /// Give two platforms the same home, a `TempFolder`, to play a second run. Without one, each has its own.
    std::filesystem::path home;
    std::uint32_t randomSeed = 1;
    /// A `platform::Typesetter` measures with the real fonts.
    platform::TextMeasurer* measurer = nullptr;
};

/// The platform without a window: the real stage, input and alerts on a virtual clock, and devices that only keep
/// records. Time passes only in `advance` and `drag`.
class HeadlessPlatform {
    TempFolder ownHome_;
    RoughMeasurer roughMeasurer_;

public:
    explicit HeadlessPlatform(const HeadlessOptions& options = {});

    platform::Platform platform() {
        return {log,     timers, clock, stage,  dialogs,     audio,       device,
                outside, screen, web,   worker, gameNetwork, nativeEvents};
    }

    /// Leaps from one timer or frame to the next. `advance(0)` runs what has been posted.
    void advance(platform::Milliseconds time);
    void advance(int milliseconds) { advance(platform::Milliseconds{milliseconds}); }

    void tap(platform::Point point);
    void tap(float x, float y) { tap({x, y}); }
    /// Taps the middle of the topmost such picture or text. Throws when none is in sight.
    void tapPicture(std::string_view path);
    void tapText(std::string_view text);
    /// Moves at an even speed and lets go at once, so a scroll view glides on.
    void drag(platform::Point from, platform::Point to, platform::Milliseconds time = platform::Milliseconds{200});
    void pressBack() { input.backKey(); }

    /// The open alert, or null. `dialogs.answer(index)` presses one of its buttons.
    const platform::Alert* alert() const { return dialogs.current(); }

    /// From the bottom up, without what is hidden, off the screen or beneath an opaque full-screen picture.
    std::vector<Seen> visiblePictures() const;
    std::vector<Seen> visibleTexts() const;
    std::optional<Seen> findPicture(std::string_view path) const;
    std::optional<Seen> findText(std::string_view text) const;
    bool showsPicture(std::string_view path) const { return findPicture(path).has_value(); }
    bool showsText(std::string_view text) const { return findText(text).has_value(); }
    /// Every picture, plain shape or text on the stage, also those that are hidden or lie beneath others, from the
    /// bottom up. Shapes are named "".
    std::vector<Seen> picturesOnStage() const;
    std::vector<Seen> shapesOnStage() const;
    std::vector<SetText> textsOnStage() const;
    /// The object that a touch at `point` is offered first, or nothing. A plain shape is named "".
    std::optional<Seen> answererAt(platform::Point point) const;
    std::size_t visibleSpriteCount() const;
    /// All objects on the stage, seen or not.
    std::size_t objectCount() const;

    RecordingLog log;
    platform::Timers timers;
    VirtualClock clock{timers};
    HeadlessDevice device;
    platform::Stage stage;
    platform::Dialogs dialogs{stage};
    RecordingAudio audio;
    RecordingOutside outside;
    RecordingScreen screen{stage};
    RecordingWeb web{timers};
    InlineWorker worker{timers};
    platform::LocalGameNetwork gameNetwork{stage, device.documentsFolder()};
    platform::NativeEvents nativeEvents{device, worker};
    platform::Input input{stage, dialogs, gameNetwork, device};
};

/// The paths or words alone, for matching against a list.
std::vector<std::string> namesOf(const std::vector<Seen>& seen);

} // namespace support
