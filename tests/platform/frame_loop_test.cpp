#include "platform/frame_loop.h"

#include "engine/empty_stage.h"

namespace test {
namespace {

using testing::ElementsAre;

SDL_Event mouse(Uint32 type, SDL_Point at, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = at.x;
        event.motion.y = at.y;
    } else {
        event.button.button = button;
        event.button.x = at.x;
        event.button.y = at.y;
    }
    return event;
}

SDL_Event key(Uint32 type, SDL_Keycode sym) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = sym;
    return event;
}

SDL_Event window(SDL_WindowEventID kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    return event;
}

/// Runs the desktop's frame loop on the off-screen window, as the window system would: each frame, the
/// next batch of events of a script is queued, and when the script is done the window is closed.
class ScriptedWindow : public platform::Application {
public:
    ScriptedWindow(std::vector<std::vector<SDL_Event>> script, std::vector<std::string>& heard)
        : script_(std::move(script)), heard_(heard) {}

    void enterBackground() override {
        heard_.emplace_back("background");
        stage().pause();
    }
    void enterForeground() override {
        heard_.emplace_back("foreground");
        stage().resume();
    }
    void screenSizeChanged(int width, int height) override {
        heard_.push_back(numbered("size %d x %d", width, height));
    }
    void frame(double seconds) override {
        longestFrame = std::max(longestFrame, seconds);
        stage().step(seconds);
        if (next_ == script_.size()) {
            platform::requestQuit();
            return;
        }
        for (SDL_Event event : script_[next_++]) SDL_PushEvent(&event);
    }

    double longestFrame = 0;

private:
    std::vector<std::vector<SDL_Event>> script_;
    size_t next_ = 0;
    std::vector<std::string>& heard_;
};

using FrameLoop = EmptyStage;

TEST_F(FrameLoop, TurnsTheWindowsEventsIntoTheGames) {
    // The picture is drawn at half size in the middle of the window, as in a window of another shape.
    player.machine().renderer.setFrameSize(384, 512);
    const auto pixelOf = [](Vec2 design) {
        return SDL_Point{192 + int(design.x / 2), 256 + 512 - int(design.y / 2)};
    };
    addButton(layer, kKnob, {100, 100}, 0, note("pressed"));
    layer.onBackKey(note("back"));
    layer.onTouch({.began =
                       [&](const Touch& touch) {
                           heard.push_back(
                               numbered("down at %d", static_cast<int>(std::lround(touch.point.x))));
                       },
                   .moved = [&](const Touch&) { heard.emplace_back("moved"); },
                   .ended = [&](const Touch&) { heard.emplace_back("lifted"); },
                   .cancelled = [&](const Touch&) { heard.emplace_back("taken away"); }});

    const SDL_Point onButton = pixelOf({100, 100});
    const SDL_Point aside = pixelOf({600, 800});
    ScriptedWindow script(
        {
            {mouse(SDL_MOUSEBUTTONDOWN, onButton)},
            {mouse(SDL_MOUSEBUTTONUP, onButton)},
            // Other buttons are no finger.
            {mouse(SDL_MOUSEBUTTONDOWN, onButton, SDL_BUTTON_RIGHT),
             mouse(SDL_MOUSEBUTTONUP, onButton, SDL_BUTTON_RIGHT)},
            // Escape counts once, when it is let go.
            {key(SDL_KEYDOWN, SDLK_ESCAPE)},
            {mouse(SDL_MOUSEBUTTONDOWN, aside)},
            {key(SDL_KEYUP, SDLK_ESCAPE)},
            // Losing the focus takes the finger away at once, with the move that came just before; the
            // lift that follows counts for nothing.
            {mouse(SDL_MOUSEMOTION, onButton), window(SDL_WINDOWEVENT_FOCUS_LOST)},
            {key(SDL_KEYUP, SDLK_ESCAPE)},
            {mouse(SDL_MOUSEBUTTONUP, onButton)},
            // Nor is a button that the finger rests on pressed, until it is pressed again.
            {mouse(SDL_MOUSEBUTTONDOWN, onButton), window(SDL_WINDOWEVENT_FOCUS_LOST)},
            {mouse(SDL_MOUSEBUTTONUP, onButton)},
            {mouse(SDL_MOUSEBUTTONDOWN, onButton)},
            {mouse(SDL_MOUSEBUTTONUP, onButton)},
            // Each change is told once; with nothing to do, the loop naps.
            {window(SDL_WINDOWEVENT_MINIMIZED)},
            {window(SDL_WINDOWEVENT_MINIMIZED)},
            {},
            {},
            {window(SDL_WINDOWEVENT_RESTORED)},
            {window(SDL_WINDOWEVENT_RESTORED)},
            {window(SDL_WINDOWEVENT_SIZE_CHANGED)},
        },
        heard);
    // Whatever the window system said before now is not part of the script.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    platform::runFrameLoop(player.machine(), script, 1.0 / 60);

    EXPECT_THAT(heard, ElementsAre("pressed", "down at 600", "back", "taken away", "back", "pressed",
                                   "background", "foreground", "size 768 x 1024"));
    EXPECT_LE(script.longestFrame, 0.1) << "the nap in the background counts as one frame";
}

}  // namespace
}  // namespace test
