#include "engine/scene.h"

#include "engine/canvas.h"

namespace engine {

void Scene::step(double seconds) {
    // Gathered first, because callbacks add, remove and reorder nodes.
    busy_.clear();
    gatherBusy(*this);
    for (Node* node : busy_) node->advance(seconds);
    destroyRemoved();
}

void Scene::gatherBusy(Node& node) {
    if (node.isBusy()) busy_.push_back(&node);
    for (const auto& child : node.children()) gatherBusy(*child);
}

Layer::Layer() {
    setSize(kWindowSize).setAnchor({0.5, 0.5});
}

Transform Layer::transform() const {
    Transform result = Node::transform();
    result.origin = result.origin + anchor() * size();
    return result;
}

ColourLayer::ColourLayer(Colour colour, int opacity) {
    setColour(colour).setOpacity(opacity);
}

void ColourLayer::draw(Canvas& canvas, const Transform& toWindow) const {
    // A veil below one percent cannot be seen, yet would cost as much as a whole background.
    constexpr int kFaintest = 3;
    if (opacity() < kFaintest) return;
    canvas.addQuad(nullptr, Rect::ofSize(size()), toWindow, Tint::of(colour(), opacity()));
}

}  // namespace engine
