#pragma once

#include <string>

#include "engine/node.h"

namespace engine {

/// The root of one screen's nodes.
class Scene : public Node {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    /// A scene that is being replaced keeps moving while it can be seen, but none of its callbacks run
    /// any more: it cannot start a sound or another change of scene behind its successor's back.
    bool isLeaving() const { return leaving_; }
    void leave() { leaving_ = true; }

    /// Advances every node by one frame.
    void step(double seconds);

private:
    void gatherBusy(Node& node);

    std::string name_;
    bool leaving_ = false;
    std::vector<Node*> busy_;
};

/// A window-sized group, placed by its lower left corner. Its anchor is only the pivot of its scale.
class Layer : public Node {
public:
    Layer();
    Transform transform() const override;
};

/// A layer filled with one colour.
class ColourLayer : public Layer {
public:
    ColourLayer(Colour colour, int opacity);
    void draw(Canvas& canvas, const Transform& toWindow) const override;
};

}  // namespace engine
