#pragma once

#include <memory>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/touch.h"

namespace engine {

class Canvas;
class Scene;

/// Names one running action or timer of a node; 0 names none.
using TaskId = unsigned int;

/// Anything in a scene. A node owns its children, and its actions, timers and listeners end with it, so
/// a callback may safely capture the node it is given to, or any node that lives as long.
///
/// Children are placed from the lower left corner of their parent's box. They inherit its transform and
/// visibility, but not its opacity.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    /// Makes a child. Higher z-orders are drawn later, and among equals the newest; negative ones lie
    /// behind the parent.
    template <class T, class... Arguments>
    T& add(int zOrder, Arguments&&... arguments) {
        auto child = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        T& added = *child;
        adopt(std::move(child), zOrder);
        return added;
    }
    /// Takes in a node made apart, such as one from a class's `create`.
    template <class T>
    T& addChild(std::shared_ptr<T> child, int zOrder) {
        T& added = *child;
        adopt(std::move(child), zOrder);
        return added;
    }
    /// Safe from inside the node's own callbacks: it is destroyed only after the frame.
    void removeFromParent();
    /// Hands the node to another parent, keeping its position, actions and timers.
    void moveToParent(Node& parent, int zOrder);

    Node* parent() const { return parent_; }
    /// In drawing order.
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    /// Null once removed.
    Scene* scene();
    /// In a scene that is not on its way out. Only then do callbacks run.
    bool isLive();

    Vec2 position() const { return position_; }
    Vec2 anchor() const { return anchor_; }
    Vec2 size() const { return size_; }
    Vec2 scale() const { return scale_; }
    float rotation() const { return rotation_; }
    int opacity() const { return opacity_; }
    Colour colour() const { return colour_; }
    bool isVisible() const { return visible_; }
    int zOrder() const { return zOrder_; }
    int tag() const { return tag_; }

    Node& setPosition(Vec2 position);
    /// In fractions of the box: the point that stands on the position, and the pivot of scale and rotation.
    Node& setAnchor(Vec2 anchor);
    Node& setSize(Vec2 size);
    Node& setScale(float scale);
    Node& setScale(Vec2 scale);
    /// Degrees, clockwise.
    Node& setRotation(float degrees);
    /// Held between 0 and 255.
    Node& setOpacity(int opacity);
    Node& setColour(Colour colour);
    Node& setVisible(bool visible);
    /// Also puts the node on top of its equals.
    Node& setZOrder(int zOrder);
    Node& setTag(int tag);

    /// From the node's coordinates to its parent's.
    virtual Transform transform() const;
    Transform windowTransform() const;
    /// In the parent's coordinates, whether visible or not.
    Rect boundingBox() const { return transform()(Rect::ofSize(size_)); }
    Vec2 windowPosition() const;
    Vec2 fromWindow(Vec2 point) const { return windowTransform().unmap(point); }
    /// Whether the node's own box, turned and scaled as it is shown, holds this window point.
    bool covers(Vec2 windowPoint) const { return Rect::ofSize(size_).contains(fromWindow(windowPoint)); }

    TaskId run(Action action);
    /// Fades to an opacity in place of the last such fade, which would otherwise fight it and might win.
    void fade(float seconds, int opacity);
    /// Leaves timers running.
    void stopAllActions();
    TaskId after(float seconds, Callback callback);
    TaskId every(float seconds, Callback callback);
    TaskId everyFrame(Callback callback);
    /// Stops an action or a timer, also from inside it. One that has ended is ignored.
    void stop(TaskId id);

    void onTouch(TouchListener listener);
    void onBackKey(Callback callback);

    // The rest is for the engine itself.

    const TouchListener* touchListener() const { return touchListener_.get(); }
    const Callback& backKeyListener() const { return backKeyListener_; }
    virtual bool clipsChildren() const { return false; }
    /// Draws the node alone; `toWindow` already includes its own transform.
    virtual void draw(Canvas& /*canvas*/, const Transform& /*toWindow*/) const {}
    /// Whether `advance` has anything to do.
    virtual bool isBusy() const { return !tasks_.empty(); }
    virtual void advance(double seconds);
    /// Whether a callback has just stopped the action that is being advanced, or removed the node.
    bool wasInterrupted();

protected:
    /// Destroys the nodes that were removed from anywhere below this root.
    void destroyRemoved() { removed_.clear(); }

private:
    struct Task {
        TaskId id;
        Action action;
        bool isTimer;
        bool stopped = false;
    };

    void adopt(std::shared_ptr<Node> child, int zOrder);
    std::shared_ptr<Node> leaveParent();
    TaskId start(Action action, bool isTimer);

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::vector<std::shared_ptr<Node>> removed_;

    Vec2 position_, anchor_, size_, scale_{1, 1};
    float rotation_ = 0;
    int opacity_ = kOpaque;
    Colour colour_;
    bool visible_ = true;
    int zOrder_ = 0;
    int tag_ = 0;

    std::vector<Task> tasks_;
    size_t currentTask_ = 0;
    TaskId lastTaskId_ = 0;
    TaskId fade_ = 0;
    std::unique_ptr<TouchListener> touchListener_;
    Callback backKeyListener_;
};

/// A pointer that turns empty when the node is gone.
template <class T>
std::weak_ptr<T> weak(T& node) {
    return std::static_pointer_cast<T>(node.shared_from_this());
}

}  // namespace engine
