/*
 * Keeps the node tree, derives transforms from it and advances each node's tasks. Children are
 * held by shared pointers and point back with a raw `parent_`, so both sides change together in
 * `adopt` and `leaveParent`. Callbacks may stop tasks or remove nodes while `advance` runs:
 * stopped tasks are only marked until its loop ends, and removed nodes are parked in their root's
 * `removed_`.
 */
#include "engine/node.h"

#include <algorithm>
#include <numbers>

#include "engine/scene.h"

namespace engine {

// `upper_bound` finds the place after all equal z-orders, which keeps `children_` sorted and the
// newest equal on top. The child must already have left any former parent.
void Node::adopt(std::shared_ptr<Node> child, int zOrder) {
    child->parent_ = this;
    child->zOrder_ = zOrder;
    const auto place = std::upper_bound(children_.begin(), children_.end(), zOrder,
                                        [](int z, const auto& other) { return z < other->zOrder_; });
    children_.insert(place, std::move(child));
}

std::shared_ptr<Node> Node::leaveParent() {
    // Held before the erase, since the parent's pointer may be the only one keeping this node
    // alive.
    auto self = shared_from_this();
    if (parent_ != nullptr) std::erase(parent_->children_, self);
    parent_ = nullptr;
    return self;
}

void Node::removeFromParent() {
    if (parent_ == nullptr) return;
    // The root must be found before `leaveParent` clears `parent_`. It then owns the node until
    // `destroyRemoved`; a second removal returns early.
    Node* root = parent_;
    while (root->parent_ != nullptr) root = root->parent_;
    root->removed_.push_back(leaveParent());
}

void Node::moveToParent(Node& parent, int zOrder) {
    parent.adopt(leaveParent(), zOrder);
}

Scene* Node::scene() {
    // The search ends at the topmost node, so everything below a removed node also loses its
    // scene.
    return parent_ != nullptr ? parent_->scene() : dynamic_cast<Scene*>(this);
}

bool Node::isLive() {
    const Scene* home = scene();
    return home != nullptr && !home->isLeaving();
}

Node& Node::setPosition(Vec2 position) {
    position_ = position;
    return *this;
}

Node& Node::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    return *this;
}

Node& Node::setSize(Vec2 size) {
    size_ = size;
    return *this;
}

Node& Node::setScale(float scale) {
    scale_ = {scale, scale};
    return *this;
}

Node& Node::setScale(Vec2 scale) {
    scale_ = scale;
    return *this;
}

Node& Node::setRotation(float degrees) {
    rotation_ = degrees;
    return *this;
}

Node& Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, kOpaque);
    return *this;
}

Node& Node::setColour(Colour colour) {
    colour_ = colour;
    return *this;
}

Node& Node::setVisible(bool visible) {
    visible_ = visible;
    return *this;
}

Node& Node::setZOrder(int zOrder) {
    // The node needs a parent here. It is inserted anew because changing `zOrder_` alone would
    // leave `children_` out of order.
    moveToParent(*parent_, zOrder);
    return *this;
}

Node& Node::setTag(int tag) {
    tag_ = tag;
    return *this;
}

Transform Node::transform() const {
    Transform result{{scale_.x, 0}, {0, scale_.y}};
    if (rotation_ != 0) {
        const float radians = rotation_ * std::numbers::pi_v<float> / 180;
        // At 90 degrees this axis is (0, -1): the node's right side points down, which is a
        // clockwise turn.
        result.xAxis = Vec2{std::cos(radians), -std::sin(radians)} * scale_.x;
        result.yAxis = Vec2{std::sin(radians), std::cos(radians)} * scale_.y;
    }
    // `result` has no origin yet, so this maps just the anchor's offset. Unscaled, with size 100
    // by 50, anchor (0.5, 0.5) and position (200, 100), the origin is (150, 75).
    result.origin = position_ - result(anchor_ * size_);
    return result;
}

Transform Node::windowTransform() const {
    return parent_ != nullptr ? parent_->windowTransform() * transform() : transform();
}

Vec2 Node::windowPosition() const {
    // `position_` is already in the parent's coordinates, so the node's own transform must not be
    // applied.
    return parent_ != nullptr ? parent_->windowTransform()(position_) : position_;
}

TaskId Node::start(Action action, bool isTimer) {
    // Counting up first makes the first id 1, which keeps 0 free to mean no task.
    tasks_.push_back({++lastTaskId_, std::move(action), isTimer});
    return lastTaskId_;
}

TaskId Node::run(Action action) {
    return start(std::move(action), false);
}

void Node::fade(float seconds, int opacity) {
    // Before the first fade `fade_` is 0, which matches no task.
    stop(fade_);
    fade_ = run(fadeTo(seconds, opacity));
}

TaskId Node::after(float seconds, Callback callback) {
    return start(sequence(delay(seconds), call(std::move(callback))), true);
}

TaskId Node::every(float seconds, Callback callback) {
    return start(forever(delay(seconds), call(std::move(callback))), true);
}

TaskId Node::everyFrame(Callback callback) {
    return every(0, std::move(callback));
}

void Node::stopAllActions() {
    for (Task& task : tasks_) task.stopped = task.stopped || !task.isTimer;
}

void Node::stop(TaskId id) {
    for (Task& task : tasks_) task.stopped = task.stopped || task.id == id;
}

void Node::advance(double seconds) {
    // Callbacks may add tasks, which moves the others in memory; the new ones start next frame.
    const size_t count = tasks_.size();
    for (currentTask_ = 0; currentTask_ < count; ++currentTask_) {
        if (wasInterrupted()) continue;
        // The task is looked up again after the call, because a reference taken before it could
        // dangle once a callback adds tasks.
        if (tasks_[currentTask_].action->advance(*this, seconds)) tasks_[currentTask_].stopped = true;
    }
    std::erase_if(tasks_, [](const Task& task) { return task.stopped; });
}

bool Node::wasInterrupted() {
    // Valid only during `advance`, while `currentTask_` is the index of a task.
    return tasks_[currentTask_].stopped || scene() == nullptr;
}

void Node::onTouch(TouchListener listener) {
    touchListener_ = std::make_unique<TouchListener>(std::move(listener));
}

void Node::onBackKey(Callback callback) {
    backKeyListener_ = std::move(callback);
}

}  // namespace engine
