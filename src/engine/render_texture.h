#pragma once

#include "engine/canvas.h"
#include "engine/node.h"

namespace engine {

/// A window-sized picture that nodes are drawn into, lying on its parent's origin. It starts clear, and
/// while it is clear it costs neither memory nor drawing.
class RenderTexture : public Node {
public:
    RenderTexture();

    /// Notes a node and its children as they look now, with the node's own transform but not its parents'.
    void stage(const Node& node);
    /// Draws what has been staged over what the texture holds, at once.
    void commit();
    void clear();
    /// Shows no more of what it holds now than lies in this area.
    void cropTo(const Rect& area) { painted_ = painted_.overlap(area); }

    void draw(Canvas& canvas, const Transform& toWindow) const override;

private:
    /// Tells the canvas that draws this texture which of its cells are clear and which solid.
    void updateCoverage();

    Canvas canvas_;
    std::shared_ptr<Texture> texture_;
    Rect painted_;
    CellSet paintedCells_;  ///< Drawn on since the last clear; the rest is clear.
    CellSet solid_;         ///< Wholly covered, and not erased in since.
};

}  // namespace engine
