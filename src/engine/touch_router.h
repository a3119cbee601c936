#pragma once

#include <optional>

#include "engine/node.h"

namespace engine {

/// Follows the one finger that counts and tells the listeners that want it, topmost first.
class TouchRouter {
public:
    /// `roots` are the trees that may be touched, the topmost first.
    void down(Vec2 point, const std::vector<Node*>& roots);
    /// Only noted: a screen hears of at most one move a frame, however fast the device reports.
    void move(Vec2 point);
    void deliverMove();
    /// Delivers a move that is still waiting first, so that the lift happens where the finger was last.
    void up();
    /// Ends the touch without a lift: a move that is still waiting is dropped, and what the finger does
    /// until it is next put down counts for nothing.
    void cancel();

private:
    void offer(Node& node);
    /// Calls one handler of every node that follows the touch and is still there.
    void tell(std::function<void(const Touch&)> TouchListener::*handler);

    bool isDown_ = false;
    bool swallowed_ = false;
    Touch touch_;
    std::optional<Vec2> waitingMove_;
    std::vector<std::weak_ptr<Node>> followers_;
};

}  // namespace engine
