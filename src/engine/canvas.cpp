/*
 * Turns a tree of nodes into a list of quads, and the list into batches of triangles for the
 * renderer. The add methods collect quads from back to front, each with the clip of that moment. A
 * flush then culls from front to back, dropping cells that something solid in front hides, and
 * submits the rest in the order collected. Culling has to come before `submit`, since it decides
 * which quads go out whole or in pieces, and `submit` empties the list.
 */
#include "engine/canvas.h"

#include <algorithm>
#include <numbers>

#include "engine/node.h"
#include "engine/services.h"

namespace engine {

// Multiplies the colour by the opacity ahead of blending, and makes the alpha the opacity itself:
// at half of `kOpaque`, a red of 200 becomes about 100.
Tint Tint::of(Colour colour, int opacity) {
    const auto times = [opacity](int value) { return static_cast<uint8_t>(value * opacity / kOpaque); };
    return {times(colour.r), times(colour.g), times(colour.b), times(kOpaque)};
}

void Canvas::addTree(const Node& node, const Transform& parent) {
    if (!node.isVisible()) return;
    const Transform transform = parent * node.transform();
    // Nothing of a flattened subtree can be seen, and its transform would have no inverse for
    // `cutIntoPieces`.
    if (transform.areaFactor() == 0) return;

    const Rect outerClip = clip_;
    if (node.clipsChildren()) clip_ = clip_.overlap(transform(Rect::ofSize(node.size())));
    if (clip_.hasArea()) {
        const auto& children = node.children();
        auto child = children.begin();
        // Children below 0 go behind their parent. The loop stops at the first that is not, so it
        // relies on children sorted by z-order.
        for (; child != children.end() && (*child)->zOrder() < 0; ++child) addTree(**child, transform);
        // Opacity 0 leaves out only the node's own picture; its children are still drawn.
        if (node.opacity() > 0) node.draw(*this, transform);
        for (; child != children.end(); ++child) addTree(**child, transform);
    }
    clip_ = outerClip;
}

void Canvas::addQuad(const Texture* texture, const Rect& part, const Transform& transform, Tint tint,
                     Blend blend) {
    // A picture still being decoded is finished first, before its `ink` is read.
    if (texture != nullptr && texture->isDecoding) services().assets.finish(*texture);
    const Rect box = texture != nullptr ? part.overlap(texture->ink) : part;
    const Rect bounds = transform(box).overlap(clip_);
    if (!box.hasArea() || !bounds.hasArea()) return;

    quads_.push_back({texture, transform, box, bounds, clip_, tint, blend});
}

void Canvas::addRing(const Texture& texture, const Transform& transform, Tint tint, Blend blend,
                     const Capsule& wiped, float reach) {
    const size_t before = quads_.size();
    addQuad(&texture, Rect::ofSize(texture.size), transform, tint, blend);
    // `addQuad` may drop a quad that is empty or clipped away; the last in the list would then be
    // another's.
    if (quads_.size() > before) {
        quads_.back().wiped = wiped;
        quads_.back().reach = reach;
    }
}

Rect Canvas::paintedArea() const {
    Rect area;
    for (const Quad& quad : quads_) {
        if (quad.blend != Blend::Erase) area = area.hasArea() ? area.united(quad.bounds) : quad.bounds;
    }
    return area;
}

CellSet Canvas::cull() {
    // Below this area, in square units, cutting a picture up costs more than it saves.
    constexpr float kWorthCutting = 140 * 140;
    CellSet hidden;
    pieces_.clear();
    // From front to back, so that `hidden` already holds what nearer quads cover.
    for (size_t i = quads_.size(); i-- > 0;) {
        Quad& quad = quads_[i];
        const CellSet wanted = CellSet::touching(quad.bounds).without(hidden);
        const bool isUpright = quad.transform.xAxis.y == 0 && quad.transform.yAxis.x == 0;
        const Vec2 size = quad.bounds.size();
        // Cells map to boxes of the picture only while it is upright. Turned pictures, small ones,
        // rings and other blends go out whole and hide nothing behind them.
        if (isUpright && quad.blend == Blend::Over && quad.reach == 0 && size.x * size.y >= kWorthCutting) {
            cutIntoPieces(quad, wanted, hidden);
        } else {
            quad.isWhole = !wanted.isEmpty();
        }
    }
    return CellSet::touching(kWindow).without(hidden);
}

void Canvas::cutIntoPieces(Quad& quad, const CellSet& wanted, CellSet& hidden) {
    using Kind = Coverage::Kind;
    const Transform toPicture = quad.transform.inverse();
    CellSet inked;
    bool isAllSolid = true;
    wanted.forEach([&](int column, int row, const Rect& cell) {
        const Rect part = cell.overlap(quad.bounds);
        const Kind kind = quad.texture != nullptr ? quad.texture->coverage.of(toPicture(part)) : Kind::Solid;
        if (kind == Kind::Clear) return;
        inked.add(column, row);
        const bool isSolid = kind == Kind::Solid && quad.tint.a == kOpaque;
        // A cell is hidden only if filled to its edges; where a solid picture ends partway
        // through, what lies behind still shows in the rest.
        if (isSolid && part == cell) hidden.add(column, row);
        isAllSolid = isAllSolid && isSolid;
    });
    // If each kept piece is solid, replacing gives the same pixels as blending.
    if (isAllSolid) quad.blend = Blend::Replace;
    quad.firstPiece = pieces_.size();
    inked.appendBoxes(pieces_);
    quad.endPiece = pieces_.size();
}

// Texture coordinates start at the top left of the ink box, with v growing downwards: for ink from
// 10 to 110 across, an x of 35 gives a u of 0.25.
Vertex Canvas::vertexOf(const Quad& quad, Vec2 inPicture) {
    const Rect ink = quad.texture != nullptr ? quad.texture->ink : quad.box;
    const Vec2 uv{(inPicture.x - ink.left) / ink.size().x, (ink.top - inPicture.y) / ink.size().y};
    return Vertex{quad.transform(inPicture), quad.tint, uv};
}

// `box` is in the picture's terms for a whole quad and in window terms for a piece.
void Canvas::addToBatch(const Quad& quad, const Rect& box, bool isInWindow) {
    if (quad.reach > 0) {
        addRingToBatch(quad);
        return;
    }
    const auto vertex = [&](Vec2 point) {
        Vertex corner = vertexOf(quad, isInWindow ? quad.transform.unmap(point) : point);
        // The given point is kept rather than its round trip through the transform, so that
        // neighbouring pieces meet without rounding gaps.
        if (isInWindow) corner.position = point;
        return corner;
    };
    const std::array corners{vertex({box.left, box.bottom}), vertex({box.right, box.bottom}),
                             vertex({box.right, box.top}), vertex({box.left, box.top})};
    for (const int corner : {0, 1, 2, 0, 2, 3}) batch_.push_back(corners[corner]);
}

namespace {

// More than the rim needs: it starts with 8 corners, and each of four cuts adds at most one to a
// convex shape, which makes 12.
constexpr size_t kMostCorners = 24;

/// A convex polygon of a few corners, kept on the stack.
struct Polygon {
    std::array<Vec2, kMostCorners> corners;
    size_t count = 0;

    void add(Vec2 corner) { corners.at(count++) = corner; }

    /// The part where `beyond` is not above 0, for a `beyond` that grows evenly across the plane.
    template <class Beyond>
    Polygon cut(Beyond beyond) const {
        Polygon kept;
        for (size_t i = 0; i < count; ++i) {
            const Vec2 corner = corners[i];
            const Vec2 next = corners[(i + 1) % count];
            const float here = beyond(corner);
            const float there = beyond(next);
            if (here <= 0) kept.add(corner);
            // Strict on both sides, since a corner exactly on the line is added above. With `here`
            // at -2 and `there` at 6, the new corner lies a quarter of the way along.
            if ((here < 0 && there > 0) || (here > 0 && there < 0))
                kept.add(corner + (next - corner) * (here / (here - there)));
        }
        return kept;
    }
};

}  // namespace

void Canvas::addRingToBatch(const Quad& quad) {
    // The rim is an octagon just outside the circle of `reach`, cut to the picture's box. A spoke runs to
    // each of its corners, in from the rim only as far as the wiped capsule reaches, so that what is left out
    // is a star within the capsule (which is convex and holds the middle). Neighbouring triangles share their
    // corners exactly, so no pixel is drawn twice or missed between them. More sides would fit the circle
    // better but cost more, each triangle having a price of its own in a software rasteriser.
    constexpr int kSides = 8;
    const Vec2 middle = quad.texture->size * 0.5F;
    // The corners stand outside the circle so that the sides just touch it: for a `reach` of 100
    // they are about 108.2 from the middle.
    const float corner = quad.reach / std::cos(std::numbers::pi_v<float> / kSides);
    Polygon rim;
    for (int side = 0; side < kSides; ++side) {
        const float angle = (static_cast<float>(side) + 0.5F) * 2 * std::numbers::pi_v<float> / kSides;
        rim.add(middle + Vec2{std::cos(angle), std::sin(angle)} * corner);
    }
    const Rect& box = quad.box;
    rim = rim.cut([&](Vec2 p) { return p.x - box.right; })
              .cut([&](Vec2 p) { return box.left - p.x; })
              .cut([&](Vec2 p) { return p.y - box.top; })
              .cut([&](Vec2 p) { return box.bottom - p.y; });

    // Unless its middle is already wiped, the rim is filled as a fan of triangles around it.
    const bool hasHole = quad.wiped.contains(middle);
    std::array<Vertex, kMostCorners> outer;
    std::array<Vertex, kMostCorners> inner;
    std::array<bool, kMostCorners> isOnRim{};
    for (size_t i = 0; i < rim.count; ++i) {
        const Vec2 out = rim.corners[i] - middle;
        const float length = out.length();
        outer[i] = vertexOf(quad, rim.corners[i]);
        if (!hasHole) continue;
        const float in = length > 0 ? quad.wiped.reachAlong(middle, out / length) : 0;
        // Along this spoke everything is wiped out to the rim, so the inner and outer corners fall
        // together.
        isOnRim[i] = in >= length;
        inner[i] = isOnRim[i] ? outer[i] : vertexOf(quad, middle + out * (in / length));
    }
    const Vertex centre = vertexOf(quad, middle);
    for (size_t i = 0; i < rim.count; ++i) {
        const size_t next = (i + 1) % rim.count;
        if (!hasHole) {
            for (const Vertex& point : {centre, outer[i], outer[next]}) batch_.push_back(point);
            continue;
        }
        // Between two spokes lies a four-sided strip, drawn as two triangles. Where a spoke has no
        // length left, the triangle that needs it would have no area and is left out.
        if (!isOnRim[next]) {
            for (const Vertex& point : {outer[i], outer[next], inner[next]}) batch_.push_back(point);
        }
        if (!isOnRim[i]) {
            for (const Vertex& point : {outer[i], inner[next], inner[i]}) batch_.push_back(point);
        }
    }
}

void Canvas::submit(Renderer& renderer) {
    for (auto quad = quads_.begin(); quad != quads_.end(); ++quad) {
        if (quad->isWhole) addToBatch(*quad, quad->box, false);
        for (size_t i = quad->firstPiece; i < quad->endPiece; ++i)
            addToBatch(*quad, pieces_[i].overlap(quad->bounds), true);
        const auto next = quad + 1;
        // Only neighbours in the list are joined, which saves draw calls without changing what
        // lies over what.
        const bool joinsNext = next != quads_.end() && next->texture == quad->texture &&
                               next->blend == quad->blend && next->clip == quad->clip;
        // The batch is empty when culling left nothing of its quads.
        if (joinsNext || batch_.empty()) continue;
        renderer.draw(quad->texture, batch_, quad->blend, quad->clip);
        batch_.clear();
    }
    quads_.clear();
    clip_ = kWindow;
}

Canvas::Marks Canvas::flush(Renderer& renderer) {
    Marks marks;
    // Marked before `submit` empties the list, and by full bounds, so cells count as touched even
    // where a nearer quad hides them.
    for (const Quad& quad : quads_) {
        CellSet& touched = quad.blend == Blend::Erase ? marks.erased : marks.painted;
        touched = touched.with(CellSet::touching(quad.bounds));
    }
    marks.covered = CellSet::touching(kWindow).without(cull());
    submit(renderer);
    return marks;
}

void Canvas::flushAsFrame(Renderer& renderer) {
    // If something solid covers every cell, each pixel is overwritten anyway and clearing can be
    // skipped.
    if (!cull().isEmpty()) renderer.clear();
    submit(renderer);
}

}  // namespace engine
