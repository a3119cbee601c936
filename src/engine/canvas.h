#pragma once

#include <vector>

#include "engine/cell_set.h"
#include "engine/renderer.h"

namespace engine {

class Node;

/// Gathers what nodes want drawn and hands it to the renderer in as few batches as it can. Without a graphics
/// card every pixel costs, so it leaves out, cell by cell, what is clear and what something solid hides. Its
/// buffers are kept, so a steady frame allocates nothing.
class Canvas {
public:
    /// Adds a node and all below it. `parent` maps the node's parent to the window.
    void addTree(const Node& node, const Transform& parent = {});
    /// Leaves out, until the next flush, whatever is added beyond `area` of the window.
    void clipTo(const Rect& area) { clip_ = area.overlap(kWindow); }

    /// Adds the `part` of a texture, in the picture's own coordinates; without a texture, a plain box.
    void addQuad(const Texture* texture, const Rect& part, const Transform& transform, Tint tint,
                 Blend blend = Blend::Over);

    /// Adds a round picture as a ring about its middle, for a brush that is stamped over and over: what lies
    /// within `wiped` is left out, if the middle is within it, and so is what lies beyond `reach` of the
    /// middle (both in the picture's own units). Where neither leaves anything out it draws what `addQuad`
    /// would.
    void addRing(const Texture& texture, const Transform& transform, Tint tint, Blend blend,
                 const Capsule& wiped, float reach);

    /// The box around everything added that paints rather than erases.
    Rect paintedArea() const;

    /// What a flush did to its target, cell by cell.
    struct Marks {
        CellSet painted;  ///< Drawn on at all,
        CellSet covered;  ///< wholly covered by something solid,
        CellSet erased;   ///< or erased in, in part or whole.
    };

    /// Draws over what the renderer's target holds, and starts afresh.
    Marks flush(Renderer& renderer);
    /// The same on a cleared target.
    void flushAsFrame(Renderer& renderer);

private:
    struct Quad {
        const Texture* texture;
        Transform transform;
        Rect box;     ///< In the picture.
        Rect bounds;  ///< In the window, clipped.
        Rect clip;
        Tint tint;
        Blend blend;
        bool isWhole = false;                 ///< Drawn as it is, or else
        size_t firstPiece = 0, endPiece = 0;  ///< only within these of `pieces_`.
        Capsule wiped;                        ///< A ring's,
        float reach = 0;                      ///< when this is above 0.
    };

    /// Works out what is needed of each quad, and returns the cells that nothing solid covers.
    CellSet cull();
    void cutIntoPieces(Quad& quad, const CellSet& wanted, CellSet& hidden);
    void submit(Renderer& renderer);
    void addToBatch(const Quad& quad, const Rect& box, bool isInWindow);
    void addRingToBatch(const Quad& quad);
    /// A corner of a triangle, from a point in the quad's picture.
    static Vertex vertexOf(const Quad& quad, Vec2 inPicture);

    std::vector<Quad> quads_;
    std::vector<Rect> pieces_;
    std::vector<Vertex> batch_;
    Rect clip_ = kWindow;
};

}  // namespace engine
