// The actions that change one property of a node smoothly.

#include <algorithm>

#include "engine/action.h"
#include "engine/node.h"

namespace engine {
namespace {

/// Sixty frames must make a second, though neither 1/60 nor most durations are exact in binary.
constexpr double kTimeSlack = 1e-5;

// Runs from 0 to 1 but first dips below zero, while t is under overshoot / (overshoot + 1). With
// 1.7 the lowest point is about -0.1, near t = 0.42.
float backIn(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.7F;
    constexpr float kHalfOvershoot = 2.6F;  // The same tenth too far, in half the distance.
    switch (ease) {
        case Ease::Linear: break;
        case Ease::Out: return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::BackIn: return backIn(t, kOvershoot);
        case Ease::BackOut: return 1 - backIn(1 - t, kOvershoot);
        case Ease::BackInOut:
            // Each half covers half the distance and both give 0.5 in the middle, so the curve has
            // no jump there. The halving also halves the dip, hence the larger overshoot.
            return t < 0.5F ? backIn(2 * t, kHalfOvershoot) / 2 : 1 - backIn(2 - 2 * t, kHalfOvershoot) / 2;
    }
    return t;
}

/// `Change` has `start(node)` and `apply(node, progress)`, the progress running from 0 to 1.
template <class Change>
class Tween : public Behaviour {
public:
    Tween(float duration, Ease ease, Change change)
        : duration_(duration), ease_(ease), change_(std::move(change)) {}

    std::optional<double> advance(Node& node, double seconds) override {
        // An empty elapsed_ means not started: the node's starting values are read on the first
        // advance, not when the action is made. Clearing it at the end lets the same tween run
        // again from wherever the node is then.
        if (!elapsed_) change_.start(node);
        const double elapsed = elapsed_.value_or(0) + seconds;
        if (elapsed + kTimeSlack < duration_) {
            elapsed_ = elapsed;
            change_.apply(node, eased(ease_, static_cast<float>(elapsed / duration_)));
            return std::nullopt;
        }
        elapsed_.reset();
        // The last step bypasses the easing and applies exactly 1, so the node lands on its goal.
        change_.apply(node, 1);
        // Hands back the time left over: 0.52 s into a tween of 0.5 s gives 0.02. The slack can
        // end a tween slightly early, and the clamp keeps that from giving a negative rest.
        return std::max(elapsed - duration_, 0.0);
    }

private:
    double duration_;
    Ease ease_;
    Change change_;
    std::optional<double> elapsed_;
};

template <class Change>
Action tween(float duration, Change change, Ease ease = Ease::Linear) {
    return std::make_unique<Tween<Change>>(duration, ease, std::move(change));
}

struct Move {
    Vec2 goal;
    bool absolute = false;
    float jumpHeight = 0;
    int jumps = 0;
    Vec2 offset, end, placed;

    void start(const Node& node) {
        placed = node.position();
        offset = absolute ? goal - placed : goal;
        end = absolute ? goal : placed + goal;
    }

    void apply(Node& node, float progress) {
        // Whatever else has moved the node since the last frame carries the end point along.
        end = end + (node.position() - placed);
        // How far the current jump has got; 4 * hop * (1 - hop) peaks at 1 half way through it.
        // With two jumps, progress 0.25 gives a hop of 0.5 and the full height. At progress 1 the
        // remainder is 0, so the node is back on the ground.
        const float hop = std::fmod(progress * static_cast<float>(jumps), 1.0F);
        // The lift is part of placed, so the next frame does not mistake the tween's own hop for
        // an outside move.
        placed = end - offset * (1 - progress) + Vec2{0, 4 * jumpHeight * hop * (1 - hop)};
        node.setPosition(placed);
    }
};

struct Scale {
    Vec2 to, from;

    void start(const Node& node) { from = node.scale(); }
    void apply(Node& node, float t) const { node.setScale(from * (1 - t) + to * t); }
};

struct Rotate {
    float goal = 0;
    bool absolute = false;
    float from = 0, turn = 0;

    void start(const Node& node) {
        from = node.rotation();
        // Takes the shorter way round: from 350 to 10 the difference of -340 becomes a turn of 20,
        // which ends at 370 rather than 10.
        turn = absolute ? std::remainder(goal - from, 360.0F) : goal;
    }
    void apply(Node& node, float t) const { node.setRotation(from + turn * t); }
};

struct Fade {
    int to = 0, from = 0;

    void start(const Node& node) { from = node.opacity(); }
    void apply(Node& node, float t) const {
        node.setOpacity(from + static_cast<int>(static_cast<float>(to - from) * t));
    }
};

struct Wait {
    void start(const Node& /*node*/) {}
    void apply(Node& /*node*/, float /*t*/) {}
};

}  // namespace

Action moveBy(float duration, Vec2 offset, Ease ease) {
    return tween(duration, Move{offset}, ease);
}

Action moveTo(float duration, Vec2 target, Ease ease) {
    return tween(duration, Move{.goal = target, .absolute = true}, ease);
}

Action jumpBy(float duration, Vec2 offset, float height, int jumps) {
    return tween(duration, Move{.goal = offset, .jumpHeight = height, .jumps = jumps});
}

Action scaleTo(float duration, float scale, Ease ease) {
    return scaleTo(duration, Vec2{scale, scale}, ease);
}

Action scaleTo(float duration, Vec2 scale, Ease ease) {
    return tween(duration, Scale{scale}, ease);
}

Action rotateBy(float duration, float degrees) {
    return tween(duration, Rotate{degrees});
}

Action rotateTo(float duration, float degrees) {
    return tween(duration, Rotate{.goal = degrees, .absolute = true});
}

// Takes no ease, as one that overshoots would carry the opacity past its two ends.
Action fadeTo(float duration, int opacity) {
    return tween(duration, Fade{opacity});
}

Action fadeIn(float duration) {
    return fadeTo(duration, kOpaque);
}

Action fadeOut(float duration) {
    return fadeTo(duration, 0);
}

Action delay(float duration) {
    return tween(duration, Wait{});
}

}  // namespace engine
