#pragma once

#include <functional>
#include <vector>

#include "engine/renderer.h"
#include "platform/bitmap.h"
#include "platform/sdl_window.h"

namespace platform {

/// Draws through SDL. This is the one place where design units become pixels: they are stretched to the
/// frame, which lies in the middle of the window.
class SdlRenderer : public engine::Renderer {
public:
    explicit SdlRenderer(const SdlWindow& window);

    /// Null if the picture is too large for the renderer.
    /// One that is not `smoothed` takes the nearest pixel wherever it is drawn, which is quicker.
    std::shared_ptr<engine::Texture> makeTexture(const Bitmap& bitmap, bool smoothed = true);
    /// A picture of that size that draws nothing until it is filled.
    static std::shared_ptr<engine::Texture> makeBlank(SDL_Point size);
    /// Gives one made by `makeBlank` its pixels. False, and still blank, if they are too large.
    bool fill(engine::Texture& blank, const Bitmap& bitmap);

    std::shared_ptr<engine::Texture> makeTarget() override;
    void setTarget(engine::Texture* target) override;
    void clear() override;
    void draw(const engine::Texture* texture, std::span<const engine::Vertex> vertices, engine::Blend blend,
              const engine::Rect& clip) override;
    void setFrameSize(int width, int height) override;

    /// Runs `drawFrame` and shows the result in the window.
    void present(const std::function<void()>& drawFrame);
    /// Runs `drawFrame` and returns the result, as large as the frame, in RGBA.
    Surface capture(const std::function<void()>& drawFrame);

    /// The design point under a pixel of the window.
    engine::Vec2 toDesign(int x, int y) const;

private:
    SDL_Rect frameInWindow() const;

    const SdlWindow& window_;
    SDL_Renderer* sdl_;
    SDL_Point frameSize_;
    SDL_Rect area_{};                   ///< The pixels of the current target that the design units span.
    SDL_Texture* capturing_ = nullptr;  ///< Stands in for the window during `capture`.
    void (*flushDriver_)() = nullptr;   ///< glFlush, where there is one.
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace platform
