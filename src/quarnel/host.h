#pragma once

#include "platform/audio.h"
#include "story/ids.h"

#include <string>
#include <string_view>

namespace quarnel {

/// What the services need of the game above them. None of it is called while the services are being constructed.
class Host {
public:
    virtual ~Host() = default;

    virtual std::string messageGet(story::MessageId id) = 0;
    /// The code of the current language, such as "en".
    [[nodiscard]] virtual std::string language() const = 0;
    virtual void displayEpicErrorToNoneClients(std::string_view text) = 0;

    virtual void gameSave() = 0;
    virtual void gameRestart() = 0;
    /// While this is set, the next redraw only clears it.
    virtual void setDisableNextDisplayImages(bool disable) = 0;
    /// The news popup has just been closed.
    virtual void newsClosedEvent() = 0;

    [[nodiscard]] virtual bool soundIsMuted() const = 0;
    /// Both give the path the market's extension, and report a missing file and give null for it.
    virtual platform::AudioClipPointer soundLoad(std::string_view path) = 0;
    virtual platform::AudioClipPointer soundStream(std::string_view path) = 0;
    /// Gives the channel, or nothing while the game is muted.
    virtual std::optional<int> playLoadedFile(const platform::AudioClipPointer& clip, platform::Repeat repeat) = 0;
};

} // namespace quarnel
