#pragma once

#include "platform/transform.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

class Canvas;

/// A resizable window that shows the stage as large as it fits, between black bars. It draws with the graphics card
/// where there is one. An emulated one would start slower, draw slower and take a hundred megabytes more than drawing
/// in software does. Naming a driver in SDL_RENDER_DRIVER overrules the choice.
class Window {
public:
    /// Throws `std::runtime_error` when there is no display.
    Window(const std::string& title, const std::filesystem::path& icon);

    /// Lends `paint` a canvas and then shows what it drew.
    void present(const std::function<void(Canvas&)>& paint);
    Transform stageToPixels() const;
    /// Where a position of the mouse lies on the stage.
    Point toStage(int x, int y) const;

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void presentInSoftware(const std::function<void(Canvas&)>& paint);

    Video video_;
    std::shared_ptr<SDL_Window> window_;
    /// Null when drawing in software.
    std::shared_ptr<SDL_Renderer> renderer_;
};

} // namespace platform
