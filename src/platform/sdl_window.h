#pragma once

#include <string>

#include "platform/sdl_handle.h"

namespace platform {

/// What is asked of the graphics context; all but the last are bits to a pixel.
struct ContextAttributes {
    int red, green, blue, alpha, depth, stencil, multisampling;
};

struct WindowOptions {
    std::string name;  ///< By which the desktop tells the program's windows from others.
    std::string title;
    ContextAttributes context;
    bool offscreen = false;  ///< Needs no display.
};

/// The window and its SDL renderer. A real window opens as large as the display comfortably allows.
class SdlWindow {
public:
    /// Throws, saying what to do, when there is no display to open it on.
    explicit SdlWindow(const WindowOptions& options);

    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }

    /// The largest 3:4 frame that the window holds now, in pixels.
    SDL_Point bestFrameSize() const;

private:
    SdlPart video_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

}  // namespace platform
