#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/coverage.h"

namespace engine {

enum class Blend {
    Over,     ///< Ordinary painting.
    Replace,  ///< Ignores what was there; cheaper, and the same for opaque pictures.
    Erase,    ///< Takes away as much as the picture covers: factors zero and one minus source alpha.
};

/// A premultiplied colour that multiplies a texture.
struct Tint {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    static Tint of(Colour colour, int opacity);
};

/// Pixels that the renderer holds, with premultiplied alpha.
struct Texture {
    virtual ~Texture() = default;

    Vec2 size;  ///< Of the whole picture, clear margins included.
    Rect ink;   ///< The part of the picture that is not clear; only this is held and drawn.
    Coverage coverage;
    /// Only the size is known yet: the rest comes from `Assets::finish`, which drawing calls.
    bool isDecoding = false;
};

struct Vertex {
    Vec2 position;  ///< In the window, or in the target texture.
    Tint tint;
    Vec2 uv;  ///< 0 to 1 across the texture's ink, y down.
};

/// What the engine draws with.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// A window-sized texture to draw into.
    virtual std::shared_ptr<Texture> makeTarget() = 0;
    /// Null is the window.
    virtual void setTarget(Texture* target) = 0;
    /// To transparent black.
    virtual void clear() = 0;
    /// Three vertices to a triangle; without a texture they are filled with their tint.
    virtual void draw(const Texture* texture, std::span<const Vertex> vertices, Blend blend,
                      const Rect& clip) = 0;
    /// The size in pixels that the design units are stretched to.
    virtual void setFrameSize(int width, int height) = 0;
};

}  // namespace engine
