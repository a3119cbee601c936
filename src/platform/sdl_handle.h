#pragma once

#include <SDL.h>

#include <memory>

namespace platform {

template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* object) const {
        release(object);
    }
};

/// Owns an object of a C library that `release` frees.
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// Keeps one part of SDL running while it lives.
class SdlPart {
public:
    explicit SdlPart(Uint32 part) : part_(part), running_(SDL_InitSubSystem(part) == 0) {}
    SdlPart(const SdlPart&) = delete;
    SdlPart& operator=(const SdlPart&) = delete;
    ~SdlPart() {
        if (running_) SDL_QuitSubSystem(part_);
    }

    bool isRunning() const { return running_; }

private:
    Uint32 part_;
    bool running_;
};

}  // namespace platform
