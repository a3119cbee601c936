/*
 * Routes one finger through the node trees. A press walks them from the front and gathers weak
 * references to the listeners that want the point. Moves are only noted until deliverMove hands
 * the latest one out, and a lift or a cancel empties the list and lets the next press in.
 */
#include "engine/touch_router.h"

#include <algorithm>

namespace engine {

void TouchRouter::down(Vec2 point, const std::vector<Node*>& roots) {
    if (isDown_) return;
    isDown_ = true;
    swallowed_ = false;
    touch_ = {point, point, point};
    for (Node* root : roots) {
        if (!swallowed_) offer(*root);
    }
    tell(&TouchListener::began);
}

void TouchRouter::offer(Node& node) {
    if (!node.isVisible() || (node.clipsChildren() && !node.covers(touch_.point))) return;
    const auto& children = node.children();
    auto child = children.rbegin();
    // Children with a zOrder of 0 or more lie in front of the node and are asked before it; the
    // same iterator then carries on with those behind. This relies on children being sorted by
    // rising zOrder.
    for (; child != children.rend() && (*child)->zOrder() >= 0 && !swallowed_; ++child) offer(**child);

    const TouchListener* listener = node.touchListener();
    if (listener != nullptr && (!swallowed_ || listener->takesOver) &&
        (!listener->wants || listener->wants(touch_.point))) {
        followers_.push_back(node.weak_from_this());
        swallowed_ = swallowed_ || listener->swallows;
    }
    for (; child != children.rend() && !swallowed_; ++child) offer(**child);
}

void TouchRouter::move(Vec2 point) {
    if (isDown_) waitingMove_ = point;
}

void TouchRouter::deliverMove() {
    if (!waitingMove_) return;
    touch_.previous = touch_.point;
    touch_.point = *waitingMove_;
    waitingMove_.reset();

    const auto taker = std::find_if(followers_.begin(), followers_.end(), [this](const auto& follower) {
        const auto node = follower.lock();
        return node && node->touchListener()->takesOver && node->touchListener()->takesOver(touch_);
    });
    // Followers stand front to back, so those ahead of the taker drop out here, with no handler
    // called to tell them.
    if (taker != followers_.end()) followers_.erase(followers_.begin(), taker);
    tell(&TouchListener::moved);
}

void TouchRouter::up() {
    deliverMove();
    tell(&TouchListener::ended);
    followers_.clear();
    isDown_ = false;
}

void TouchRouter::cancel() {
    waitingMove_.reset();
    tell(&TouchListener::cancelled);
    followers_.clear();
    isDown_ = false;
}

void TouchRouter::tell(std::function<void(const Touch&)> TouchListener::*handler) {
    for (const auto& follower : followers_) {
        const auto node = follower.lock();
        if (node && node->isLive() && node->touchListener()->*handler)
            (node->touchListener()->*handler)(touch_);
    }
}

}  // namespace engine
