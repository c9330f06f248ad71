#pragma once

#include "platform/audio.h"
#include "story/ids.h"

#include <string>
#include <string_view>

namespace quarnel {

// What the services ask of the game above them, in a few narrow pieces. Each service is handed the pieces that it
// calls. The game's core implements them, and none is called while the services are being built.

/// The game's texts, in the player's language.
class Texts {
public:
    virtual ~Texts() = default;

    virtual std::string messageGet(story::MessageId id) = 0;
    /// The code of the current language, such as "en".
    [[nodiscard]] virtual std::string languageCode() const = 0;
};

/// Where an internal error goes.
class Errors {
public:
    virtual ~Errors() = default;

    virtual void displayEpicErrorToNoneClients(std::string_view text) = 0;
};

/// The game's sound, so that what the services play follows its mute switch.
class Sounds {
public:
    virtual ~Sounds() = default;

    [[nodiscard]] virtual bool soundIsMuted() const = 0;
    /// Both give the path the market's extension, and report a missing file and give null for it.
    virtual platform::AudioClipPointer soundLoad(std::string_view path) = 0;
    virtual platform::AudioClipPointer soundStream(std::string_view path) = 0;
    /// Gives the channel, or nothing while the game is muted.
    virtual std::optional<int> playLoadedFile(const platform::AudioClipPointer& clip, platform::Repeat repeat) = 0;
};

/// How a screen that opens over the view keeps the redraw which ends the same tap from covering it.
class Screen {
public:
    virtual ~Screen() = default;

    /// While this is set, the next redraw only clears it.
    virtual void setDisableNextDisplayImages(bool disable) = 0;
};

/// Saving the game.
class Saving {
public:
    virtual ~Saving() = default;

    virtual void gameSave() = 0;
};

/// The pieces that the services are lent together. The carousel, which calls them all, keeps the four.
struct Host {
    Texts& texts;
    Errors& errors;
    Sounds& sounds;
    Screen& screen;
};

} // namespace quarnel
