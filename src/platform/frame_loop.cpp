#include "platform/frame_loop.h"

#include <atomic>
#include <chrono>
#include <limits>
#include <thread>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// A longer gap is a pause or a slow load, and counts as one ordinary frame.
constexpr double kLongestFrame = 0.1;
constexpr int kBackgroundNapMilliseconds = 250;

/// A host may close just after it has started the game's thread, before that thread has begun its run:
/// a close that comes at most this long before a run begins is meant for it.
constexpr auto kCloseAheadOfARun = std::chrono::milliseconds(250);

constexpr Clock::rep kNoRun = std::numeric_limits<Clock::rep>::max();
constexpr Clock::rep kNoClose = std::numeric_limits<Clock::rep>::min();

// When the run that is going began, and when the last close came. Kept apart from SDL's events, which
// are lost when a close comes before the window is up.
std::atomic<Clock::rep> runBegan = kNoRun;
std::atomic<Clock::rep> lastClose = kNoClose;

Clock::rep ticksNow() {
    return Clock::now().time_since_epoch().count();
}

bool quitRequested() {
    const Clock::rep began = runBegan;
    return began != kNoRun && lastClose >= began - Clock::duration(kCloseAheadOfARun).count();
}

/// Turns SDL's events into the game's. SDL reports the first finger on a touch screen as the left mouse
/// button and leaves the other fingers out, which is just what the game wants.
class EventReader {
public:
    EventReader(Machine& machine, Application& application) : machine_(machine), application_(application) {}

    /// Returns false when it is time to quit.
    bool readAll() {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            if (event.type == SDL_QUIT) return false;
            read(event);
        }
        return !quitRequested();
    }

private:
    void read(const SDL_Event& event) {
        engine::Stage& stage = engine::stage();
        const bool isLeft = event.button.button == SDL_BUTTON_LEFT;
        const SDL_Keycode key = event.key.keysym.sym;
        if (event.type == SDL_MOUSEBUTTONDOWN && isLeft) {
            stage.touchDown(machine_.renderer.toDesign(event.button.x, event.button.y));
        } else if (event.type == SDL_MOUSEMOTION) {
            stage.touchMove(machine_.renderer.toDesign(event.motion.x, event.motion.y));
        } else if (event.type == SDL_MOUSEBUTTONUP && isLeft) {
            stage.touchUp();
        } else if (event.type == SDL_KEYUP && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) {
            stage.backKey();
        } else if (event.type == SDL_WINDOWEVENT) {
            readWindowEvent(event.window.event);
        }
    }

    void readWindowEvent(int kind) {
        const bool inBackground = engine::stage().isPaused();
        if (kind == SDL_WINDOWEVENT_MINIMIZED && !inBackground) {
            application_.enterBackground();
        } else if ((kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED ||
                    kind == SDL_WINDOWEVENT_SHOWN) &&
                   inBackground) {
            application_.enterForeground();
        } else if (kind == SDL_WINDOWEVENT_FOCUS_LOST) {
            engine::stage().touchCancel();
        } else if (kind == SDL_WINDOWEVENT_SIZE_CHANGED) {
            const SDL_Point size = machine_.window.bestFrameSize();
            application_.screenSizeChanged(size.x, size.y);
        }
    }

    Machine& machine_;
    Application& application_;
};

}  // namespace

void runFrameLoop(Machine& machine, Application& application, double frameSeconds) {
    const RunInProgress run;
    const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(frameSeconds));
    EventReader events(machine, application);
    auto lastFrame = Clock::now() - interval;
    auto due = Clock::now();
    while (events.readAll()) {
        const auto now = Clock::now();
        const double elapsed = Seconds(now - lastFrame).count();
        lastFrame = now;
        application.frame(elapsed <= kLongestFrame ? elapsed : frameSeconds);

        if (engine::stage().isPaused()) {
            SDL_WaitEventTimeout(nullptr, kBackgroundNapMilliseconds);
            continue;
        }
        machine.renderer.present([] { engine::stage().draw(); });
        machine.audio.start();
        // A late frame is not made up for by hurrying the following ones.
        due = std::max(due + interval, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

RunInProgress::RunInProgress() {
    Clock::rep none = kNoRun;
    owner_ = runBegan.compare_exchange_strong(none, ticksNow());
}

RunInProgress::~RunInProgress() {
    if (!owner_) return;
    // A close that comes from now on is too late for this run.
    runBegan = kNoRun;
    lastClose = kNoClose;
}

void requestQuit() {
    lastClose = ticksNow();
    // Wakes a loop that waits in the background. Between runs, a quit event could linger for the next.
    if (runBegan == kNoRun) return;
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

}  // namespace platform
