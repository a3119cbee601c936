#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Node;
using Callback = std::function<void()>;

/// One change to a node over time. Build these with the functions below and give them to `Node::run`.
class Behaviour {
public:
    virtual ~Behaviour() = default;

    /// Once finished, returns the part of `seconds` that it did not need, and is ready to run again.
    virtual std::optional<double> advance(Node& node, double seconds) = 0;
};

using Action = std::unique_ptr<Behaviour>;

/// The "back" easings wind up before they leave, overshoot before they land, or both.
enum class Ease { Linear, Out, BackIn, BackOut, BackInOut };

// Every duration is in seconds and may be 0. A "to" action looks at the node only when its turn comes.
// Moves add up: two at once both take effect, and placing the node meanwhile shifts the rest of the way.
Action moveBy(float duration, Vec2 offset, Ease ease = Ease::Linear);
Action moveTo(float duration, Vec2 target, Ease ease = Ease::Linear);
Action jumpBy(float duration, Vec2 offset, float height, int jumps);
Action scaleTo(float duration, float scale, Ease ease = Ease::Linear);
Action scaleTo(float duration, Vec2 scale, Ease ease = Ease::Linear);
/// Degrees, clockwise. `rotateTo` takes the shorter way round.
Action rotateBy(float duration, float degrees);
Action rotateTo(float duration, float degrees);
Action fadeTo(float duration, int opacity);
Action fadeIn(float duration);
Action fadeOut(float duration);
Action delay(float duration);
Action show();
Action hide();
Action removeSelf();
Action call(Callback callback);
/// For sprites: shows each picture for `frameDuration` and stays on the last.
Action animate(const std::vector<std::string>& pictures, float frameDuration);

Action sequence(std::vector<Action> actions);
/// All at once; ends with the longest.
Action spawn(std::vector<Action> actions);
Action repeat(int times, Action action);
Action repeatForever(Action action);

namespace detail {
template <class... Actions>
std::vector<Action> listOf(Actions... actions) {
    std::vector<Action> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}
}  // namespace detail

template <class... Actions>
Action sequence(Action first, Actions... rest) {
    return sequence(detail::listOf(std::move(first), std::move(rest)...));
}

template <class... Actions>
Action spawn(Action first, Actions... rest) {
    return spawn(detail::listOf(std::move(first), std::move(rest)...));
}

/// Repeats a sequence without end.
template <class... Actions>
Action forever(Actions... actions) {
    return repeatForever(sequence(std::move(actions)...));
}

/// One line of a script: wait, then act.
struct Beat {
    float wait;  ///< Seconds since the beat before.
    Callback act;
};

/// The beats one after the other, without drift.
Action script(std::vector<Beat> beats);

}  // namespace engine
