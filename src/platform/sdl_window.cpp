#include "platform/sdl_window.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/geometry.h"

namespace platform {
namespace {

constexpr SDL_Point kDesignSize{static_cast<int>(engine::kWindowSize.x),
                                static_cast<int>(engine::kWindowSize.y)};

SDL_Point threeByFourWithin(int width, int height) {
    const int unit = std::max(1, std::min(width / 3, height / 4));
    return {3 * unit, 4 * unit};
}

SDL_Point openingSize() {
    constexpr int kRoomForTitleBar = 72;
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return kDesignSize;
    return threeByFourWithin(display.w, std::min(display.h - kRoomForTitleBar, kDesignSize.y * 3 / 2));
}

/// The hints must be set before SDL's video starts. Returns the flag that starts it.
Uint32 prepareVideo(const WindowOptions& options) {
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Off screen there is no graphics card, and the software driver that draws instead hands each batch
        // to threads of its own. One of them can still be signalling that a batch is done when this thread
        // sees it done and reuses the batch's memory, which now and then corrupts the heap on a busy machine.
        // Drawn on this thread alone, the small frames of the tests, the driver and the benchmark cost a
        // few milliseconds more.
        SDL_setenv("LP_NUM_THREADS", "0", 0);
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.offscreen ? "1" : "0");
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", options.name.c_str(), 0);
    return SDL_INIT_VIDEO;
}

/// Without a display SDL quietly falls back to a driver that shows nothing.
bool fellBackToNoDisplay() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr && (driver == "offscreen" || driver == "dummy");
}

void request(const ContextAttributes& context) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, context.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, context.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, context.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, context.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, context.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, context.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, context.multisampling);
}

/// Names the driver that the user asked for, or says what is wrong with the display.
[[noreturn]] void failToStartVideo(const std::string& error) {
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (chosen != nullptr && *chosen != '\0') {
        throw std::runtime_error("the video driver " + std::string(chosen) + " could not be started (" +
                                 error + "). Unset SDL_VIDEODRIVER, or name one that SDL has.");
    }
    const char* display = SDL_getenv("DISPLAY");
    throw std::runtime_error(
        display != nullptr && *display != '\0'
            ? "cannot open a window on the display " + std::string(display) + " (" + error +
                  "). Start the game from a desktop session, or set DISPLAY to a display that is running."
            : std::string("there is no display to open a window on. Start the game from a desktop "
                          "session, or set DISPLAY."));
}

}  // namespace

SdlWindow::SdlWindow(const WindowOptions& options) : video_(prepareVideo(options)) {
    if (!video_.isRunning()) failToStartVideo(SDL_GetError());
    if (fellBackToNoDisplay()) {
        failToStartVideo(std::string("SDL could start only its ") + SDL_GetCurrentVideoDriver() + " driver");
    }

    request(options.context);
    const SDL_Point size = options.offscreen ? kDesignSize : openingSize();
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    if (window_) {
        const Uint32 pacing = options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC;
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE | pacing));
    }
    if (!renderer_) {
        throw std::runtime_error(std::string("cannot draw with OpenGL ES (") + SDL_GetError() +
                                 "). Install the packages in packages.txt; ./play does that.");
    }
    SDL_SetWindowMinimumSize(window_.get(), kDesignSize.x / 4, kDesignSize.y / 4);
}

SDL_Point SdlWindow::bestFrameSize() const {
    SDL_Point size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return threeByFourWithin(size.x, size.y);
}

}  // namespace platform
