/*
 * Opens the SDL window, chooses between graphics card and software drawing, and maps between stage
 * and window. The choice is made once, in the constructor: a null renderer_ sends every present()
 * through the window's surface instead. Video starts SDL before the window exists and, as the
 * first member, shuts it down after renderer and window are gone.
 */
#include "platform/desktop/window.h"

#include "platform/desktop/gpu_canvas.h"
#include "platform/desktop/owned.h"
#include "platform/desktop/software_canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// Call it directly after the SDL call that failed, before another one can replace the error text.
[[noreturn]] void failToOpen() {
    throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
}

// Asking OpenGL would load the very emulation that is to be avoided, so this looks for the card's device first.
bool hasGraphicsCard() {
    // With the error code, a missing /dev/dri gives an empty loop instead of an exception.
    std::error_code ignored;
    for (const auto& device : std::filesystem::directory_iterator("/dev/dri", ignored)) {
        if (device.path().filename().string().starts_with("renderD"))
            return true;
    }
    return std::filesystem::exists("/dev/nvidiactl", ignored);
}

// Needs the OpenGL context that creating an OpenGL renderer leaves current. Without one the name
// stays empty and the answer is false.
bool isOpenGlEmulated() {
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString && SDL_GL_GetCurrentContext() ? getString(GL_RENDERER) : nullptr;
    const std::string_view renderer = name ? reinterpret_cast<const char*>(name) : "";
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

std::shared_ptr<SDL_Renderer> makeGpuRenderer(SDL_Window* window) {
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // A driver named by the hint skips both the search for a card and the later check for
    // emulation; "software" means no renderer at all.
    if (chosen ? std::string_view(chosen) == "software" : !hasGraphicsCard())
        return nullptr;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer || (!chosen && isOpenGlEmulated()))
        return nullptr;
    return renderer;
}

Transform letterbox(int width, int height) {
    // At least 1 by 1, so that the scale stays above zero and toStage() can invert the transform.
    const Size window{static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    // The tighter side decides. Content of 100 by 200 in a window of 400 by 400 would get scale 2,
    // with bars of 100 at the left and right and none above or below.
    const float scale = std::min(window.width / contentSize.width, window.height / contentSize.height);
    return {.xx = scale,
            .yy = scale,
            .x = std::round((window.width - contentSize.width * scale) / 2),
            .y = std::round((window.height - contentSize.height * scale) / 2)};
}

void paintOn(SDL_Surface& surface, const std::function<void(Canvas&)>& paint) {
    SoftwareCanvas canvas(surface.pixels, surface.w, surface.h, surface.pitch);
    paint(canvas);
}

} // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL turns batching off by default when a render driver is named, so it is asked for
    // explicitly.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        failToOpen();
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // Without a display SDL falls back to a window that nobody can see.
    if (driver == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // The destructor does not run when a constructor throws, so SDL is shut down by hand. The
        // error is set afterwards, for failToOpen() to read.
        SDL_Quit();
        SDL_SetError("there is no display");
        failToOpen();
    }
    // X11 takes pixels as they are. Left to itself, SDL would send them there through OpenGL.
    if (driver == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL 2 can start with text input switched on.
    SDL_StopTextInput();
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
}

Window::Video::~Video() {
    IMG_Quit();
    SDL_Quit();
}

// The window stays hidden until the renderer is chosen and the icon is set, since SDL may have to
// recreate the window for a renderer.
Window::Window(const std::string& title, const std::filesystem::path& icon)
    : window_(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(contentSize.width), static_cast<int>(contentSize.height),
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
              SDL_DestroyWindow) {
    if (!window_)
        failToOpen();
    renderer_ = makeGpuRenderer(window_.get());
    // An icon that cannot be loaded is skipped. SDL keeps its own copy, so the picture may be
    // freed at once.
    if (const Surface picture{IMG_Load(icon.c_str())})
        SDL_SetWindowIcon(window_.get(), picture.get());
    SDL_ShowWindow(window_.get());
}

void Window::present(const std::function<void(Canvas&)>& paint) {
    if (!renderer_) {
        presentInSoftware(paint);
        return;
    }
    GpuCanvas canvas(*renderer_);
    paint(canvas);
    SDL_RenderPresent(renderer_.get());
}

void Window::presentInSoftware(const std::function<void(Canvas&)>& paint) {
    // Fetched anew for each frame, because resizing the window invalidates the old surface.
    // Without a surface the frame is dropped and `paint` is not called.
    SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
    if (!screen)
        return;
    // The canvas paints straight onto a surface of this format. For others it paints a frame of
    // the same size, which the blit converts.
    if (screen->format->format == SDL_PIXELFORMAT_XRGB8888) {
        paintOn(*screen, paint);
    } else if (const Surface frame{
                   SDL_CreateRGBSurfaceWithFormat(0, screen->w, screen->h, 32, SDL_PIXELFORMAT_XRGB8888)}) {
        paintOn(*frame, paint);
        SDL_BlitSurface(frame.get(), nullptr, screen, nullptr);
    }
    SDL_UpdateWindowSurface(window_.get());
}

Transform Window::stageToPixels() const {
    int width = 0;
    int height = 0;
    // Drawing counts in pixels, whereas toStage() uses window units, the ones SDL reports the
    // mouse in. On a high-density screen the two differ.
    SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
    return letterbox(width, height);
}

Point Window::toStage(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    // A position in the black bars falls outside the stage: with an offset of 100 and scale 2, x =
    // 50 becomes -25.
    return letterbox(width, height).inverse().apply(Point{static_cast<float>(x), static_cast<float>(y)});
}

} // namespace platform
