#pragma once

#include <array>
#include <vector>

#include "engine/renderer.h"

namespace engine {

class Node;

/// Gathers what nodes want drawn, drops what could not be seen, and hands the rest to the renderer in as
/// few batches as it can. Its buffers are kept, so a steady frame allocates nothing.
class Canvas {
public:
    /// Adds a node and all below it. `parent` maps the node's parent to the window.
    void addTree(const Node& node, const Transform& parent = {});

    /// Adds the `part` of a texture, in the picture's own coordinates; without a texture, a plain box.
    void addQuad(const Texture* texture, const Rect& part, const Transform& transform, Tint tint,
                 Blend blend = Blend::Over);

    /// The box around everything added that paints rather than erases.
    Rect paintedArea() const;

    /// Draws over what the renderer's target holds, and starts afresh.
    void flush(Renderer& renderer);
    /// The same on a cleared target.
    void flushAsFrame(Renderer& renderer);

private:
    struct Quad {
        const Texture* texture;
        Blend blend;
        Rect clip;
        Rect bounds;
        std::array<Vertex, 4> corners;
    };

    std::vector<Quad> quads_;
    std::vector<Vertex> batch_;
    Rect clip_ = kWindow;
    bool covered_ = false;  ///< The first quad hides the whole target.
};

}  // namespace engine
