#pragma once

#include <optional>

#include "engine/coverage.h"
#include "platform/sdl_handle.h"

namespace platform {

/// A decoded picture, premultiplied and surveyed, ready to become a texture.
class Bitmap {
public:
    /// Empty for a null surface.
    static std::optional<Bitmap> from(Surface pixels);

    /// The picture `factor` times as large, each new pixel mixed from the four nearest old ones as smoothing
    /// would mix them when drawing it enlarged. Null if there is no memory for it.
    std::optional<Bitmap> enlarged(int factor) const;

    SDL_Point size() const { return {pixels_->w, pixels_->h}; }
    /// RGBA, counting from the top.
    const SDL_Color* row(int y) const;
    int pitch() const { return pixels_->pitch; }

    /// The part that is not clear, with a clear rim for its edge to fade into when it is scaled.
    SDL_Rect ink() const { return ink_; }
    const engine::Coverage& coverage() const { return coverage_; }
    /// The colour of a picture that has only one.
    std::optional<SDL_Color> flatColour() const;

private:
    /// Premultiplies the pixels unless they already are.
    Bitmap(Surface pixels, bool isPremultiplied);

    /// Tells what one block of the picture holds, premultiplying it on the way if asked.
    engine::Coverage::Kind survey(const SDL_Rect& block, bool premultiply);

    Surface pixels_;
    SDL_Rect ink_{};
    engine::Coverage coverage_;
};

/// Channel by channel, each taken as a fraction of 255.
SDL_Color multiplied(SDL_Color a, SDL_Color b);

}  // namespace platform
