#include "platform/desktop/desktop_platform.h"

#include "platform/clock.h"
#include "platform/desktop/curl_web.h"
#include "platform/desktop/desktop_audio.h"
#include "platform/desktop/desktop_outside.h"
#include "platform/desktop/desktop_screen.h"
#include "platform/desktop/thread_worker.h"
#include "platform/desktop/typesetter.h"
#include "platform/desktop/user_settings.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/local_game_network.h"
#include "platform/log.h"
#include "platform/native_events.h"
#include "platform/stage.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <malloc.h>
#include <random>

namespace platform {
namespace {

DeviceInfo describeDevice(const DesktopOptions& options) {
    DeviceInfo info = readUserSettings([](const char* name) { return std::getenv(name); }, options.folderName);
    info.environment = options.environment;
    info.targetStore = options.targetStore;
    info.resourceFolder = std::filesystem::absolute(options.resourceFolder);
    return info;
}

/// A new view should get the memory of the picture that it pushes out of the cache. Fresh pages from the system cost as
/// much as the decoding, and a heap for each decoding thread would keep megabytes to itself.
void tuneAllocator() {
#ifdef M_ARENA_MAX
    constexpr int spareBytes = 12 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, spareBytes);
    mallopt(M_TRIM_THRESHOLD, spareBytes);
#endif
}

void wakeTheLoop() {
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

} // namespace

/// The devices of the desktop, each made after those it needs, and the loop that sleeps until an event or a timer is
/// due.
class DesktopPlatform::Loop {
public:
    explicit Loop(const DesktopOptions& options)
        : device_(describeDevice(options), std::random_device()()),
          stage_(timers_, typesetter_, log_, device_.resourceFolder()),
          window_(options.title, device_.resourceFolder() / options.iconPath), audio_(device_.resourceFolder()),
          outside_(options.storeUrl, launchDetached, options.targetStore) {
        timers_.setWaker(wakeTheLoop);
    }

    ~Loop() { timers_.setWaker(nullptr); }

    Platform platform() {
        return {log_,     timers_, clock_, stage_,  dialogs_,     audio_,       device_,
                outside_, screen_, web_,   worker_, gameNetwork_, nativeEvents_};
    }

    void run() {
        // The time that start-up took is not taken out of the first transitions.
        start_ = std::chrono::steady_clock::now();
        device_.announce(SystemEvent::start);
        while (!device_.isExitRequested()) {
            if (stage_.takeNeedsDrawing() || isWindowStale_)
                isWindowStale_ = screen_.draw() == Painted::partly;

            SDL_Event event;
            bool hasEvent = SDL_WaitEventTimeout(&event, millisecondsToSleep()) == 1;
            timers_.advanceTo(now());
            for (; hasEvent && !device_.isExitRequested(); hasEvent = SDL_PollEvent(&event) == 1)
                handle(event);
        }
        device_.announce(SystemEvent::exit);
    }

private:
    Milliseconds now() const {
        return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now() - start_);
    }

    /// -1 sleeps until an event.
    int millisecondsToSleep() {
        constexpr Milliseconds longestSleep = std::chrono::hours{1};
        if (isWindowStale_)
            return 0;
        const auto due = timers_.nextDue();
        return due ? static_cast<int>(std::clamp(*due - now(), Milliseconds{0}, longestSleep).count()) : -1;
    }

    // SDL reports the first finger as the mouse too, so listening to the mouse alone gives one touch for either.
    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: device_.requestExit(); break;
        case SDL_WINDOWEVENT: handle(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            pointer_ = window_.toStage(event.button.x, event.button.y);
            if (event.button.button == SDL_BUTTON_LEFT)
                input_.touch({event.button.state == SDL_PRESSED ? TouchPhase::began : TouchPhase::ended, pointer_});
            break;
        case SDL_MOUSEMOTION:
            pointer_ = window_.toStage(event.motion.x, event.motion.y);
            input_.touch({TouchPhase::moved, pointer_});
            break;
        case SDL_MOUSEWHEEL: input_.wheel(pointer_, -event.wheel.preciseY); break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                input_.backKey();
            break;
        default: break;
        }
    }

    void handle(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            isWindowStale_ = true;
        else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST)
            input_.touch({TouchPhase::cancelled, pointer_});
        else if (event.event == SDL_WINDOWEVENT_MINIMIZED)
            device_.announce(SystemEvent::suspend);
        else if (event.event == SDL_WINDOWEVENT_RESTORED)
            device_.announce(SystemEvent::resume);
    }

    // The typesetter comes first: it finds its fonts in the background while the window opens.
    Typesetter typesetter_;
    ConsoleLog log_;
    Timers timers_;
    SystemClock clock_;
    Device device_;
    Stage stage_;
    Dialogs dialogs_{stage_};
    Window window_;
    DesktopScreen screen_{window_, stage_, typesetter_, log_};
    DesktopAudio audio_;
    DesktopOutside outside_;
    CurlWeb web_{timers_};
    ThreadWorker worker_{timers_};
    LocalGameNetwork gameNetwork_{stage_, device_.documentsFolder()};
    NativeEvents nativeEvents_{device_, worker_};
    Input input_{stage_, dialogs_, gameNetwork_, device_};

    std::chrono::steady_clock::time_point start_;
    Point pointer_;
    bool isWindowStale_ = true;
};

DesktopPlatform::DesktopPlatform(const DesktopOptions& options) {
    tuneAllocator();
    loop_ = std::make_unique<Loop>(options);
}

DesktopPlatform::~DesktopPlatform() = default;

Platform DesktopPlatform::platform() {
    return loop_->platform();
}

void DesktopPlatform::run() {
    loop_->run();
}

} // namespace platform
