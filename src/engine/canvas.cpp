#include "engine/canvas.h"

#include "engine/node.h"

namespace engine {

Tint Tint::of(Colour colour, int opacity) {
    const auto times = [opacity](int value) { return static_cast<uint8_t>(value * opacity / kOpaque); };
    return {times(colour.r), times(colour.g), times(colour.b), times(kOpaque)};
}

void Canvas::addTree(const Node& node, const Transform& parent) {
    if (!node.isVisible()) return;
    const Transform transform = parent * node.transform();
    if (transform.areaFactor() == 0) return;

    const Rect outerClip = clip_;
    if (node.clipsChildren()) clip_ = clip_.overlap(transform(Rect::ofSize(node.size())));
    if (clip_.hasArea()) {
        const auto& children = node.children();
        auto child = children.begin();
        for (; child != children.end() && (*child)->zOrder() < 0; ++child) addTree(**child, transform);
        if (node.opacity() > 0) node.draw(*this, transform);
        for (; child != children.end(); ++child) addTree(**child, transform);
    }
    clip_ = outerClip;
}

void Canvas::addQuad(const Texture* texture, const Rect& part, const Transform& transform, Tint tint,
                     Blend blend) {
    const Rect ink = texture != nullptr ? texture->ink : part;
    const Rect box = part.overlap(ink);
    const Rect bounds = transform(box).overlap(clip_);
    if (!box.hasArea() || !bounds.hasArea()) return;

    if (blend == Blend::Over && tint.a == kOpaque && (texture == nullptr || texture->opaque)) {
        blend = Blend::Replace;
        if (bounds == kWindow && transform.xAxis.y == 0) {
            quads_.clear();
            covered_ = true;
        }
    }
    const auto corner = [&](float x, float y) {
        return Vertex{
            transform(Vec2{x, y}), tint, {(x - ink.left) / ink.size().x, (ink.top - y) / ink.size().y}};
    };
    quads_.push_back({texture,
                      blend,
                      clip_,
                      bounds,
                      {corner(box.left, box.bottom), corner(box.right, box.bottom),
                       corner(box.right, box.top), corner(box.left, box.top)}});
}

Rect Canvas::paintedArea() const {
    Rect area;
    for (const Quad& quad : quads_) {
        if (quad.blend != Blend::Erase) area = area.hasArea() ? area.united(quad.bounds) : quad.bounds;
    }
    return area;
}

void Canvas::flush(Renderer& renderer) {
    for (auto quad = quads_.begin(); quad != quads_.end(); ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) batch_.push_back(quad->corners[corner]);
        const auto next = quad + 1;
        if (next == quads_.end() || next->texture != quad->texture || next->blend != quad->blend ||
            next->clip != quad->clip) {
            renderer.draw(quad->texture, batch_, quad->blend, quad->clip);
            batch_.clear();
        }
    }
    quads_.clear();
    covered_ = false;
}

void Canvas::flushAsFrame(Renderer& renderer) {
    if (!covered_) renderer.clear();
    flush(renderer);
}

}  // namespace engine
