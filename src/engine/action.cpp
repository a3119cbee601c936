// The actions that take no time, and those that are made of others.

#include "engine/action.h"

#include <algorithm>

#include "engine/sprite.h"

namespace engine {
namespace {

// Acts once and hands back all of `seconds`, so that what follows it in a sequence runs in the
// same frame.
class Instant : public Behaviour {
public:
    explicit Instant(std::function<void(Node&)> act) : act_(std::move(act)) {}

    std::optional<double> advance(Node& node, double seconds) override {
        act_(node);
        return seconds;
    }

private:
    std::function<void(Node&)> act_;
};

Action instant(std::function<void(Node&)> act) {
    return std::make_unique<Instant>(std::move(act));
}

// Runs its actions in turn and passes on the time each leaves over: given 0.1 seconds, of which
// the first needs 0.04 to finish, the second gets 0.06. `current_` keeps the place between frames.
class Sequence : public Behaviour {
public:
    explicit Sequence(std::vector<Action> actions) : actions_(std::move(actions)) {}

    std::optional<double> advance(Node& node, double seconds) override {
        for (; current_ < actions_.size(); ++current_) {
            const auto left = actions_[current_]->advance(node, seconds);
            // An interrupted node ends the round at once, before another action can touch it.
            if (!left || node.wasInterrupted()) return std::nullopt;
            seconds = *left;
        }
        // Back to the start, so that a `Repeat` around this can run it again.
        current_ = 0;
        return seconds;
    }

private:
    std::vector<Action> actions_;
    size_t current_ = 0;
};

// Gives each unfinished action the same `seconds`. It ends in the frame in which the last one
// does, with the least time left over there: if two end together with 0.07 and 0.02 to spare, it
// returns 0.02.
class Spawn : public Behaviour {
public:
    explicit Spawn(std::vector<Action> actions) : actions_(std::move(actions)), done_(actions_.size()) {}

    std::optional<double> advance(Node& node, double seconds) override {
        double leastLeft = seconds;
        for (size_t i = 0; i < actions_.size() && !node.wasInterrupted(); ++i) {
            // A finished action is ready to run again, so advancing it here would start it over.
            if (done_[i]) continue;
            const auto left = actions_[i]->advance(node, seconds);
            done_[i] = left.has_value();
            leastLeft = std::min(leastLeft, left.value_or(0));
        }
        if (std::find(done_.begin(), done_.end(), false) != done_.end()) return std::nullopt;
        done_.assign(done_.size(), false);
        return leastLeft;
    }

private:
    std::vector<Action> actions_;
    std::vector<bool> done_;
};

// Runs its action a set number of times, or without end if `times_` is empty. Several rounds may
// fit into one frame, each getting the time that the last left over.
class Repeat : public Behaviour {
public:
    Repeat(std::optional<int> times, Action action) : times_(times), action_(std::move(action)) {}

    std::optional<double> advance(Node& node, double seconds) override {
        while (!times_ || done_ < *times_) {
            const auto left = action_->advance(node, seconds);
            if (!left || node.wasInterrupted()) return std::nullopt;
            if (times_) {
                // The count bounds the loop, so a finite repeat of instant actions runs through
                // all its rounds in one frame.
                ++done_;
            } else if (*left >= seconds) {
                return std::nullopt;  // A round that takes no time runs once a frame.
            }
            seconds = *left;
        }
        done_ = 0;
        return seconds;
    }

private:
    std::optional<int> times_;
    Action action_;
    int done_ = 0;
};

}  // namespace

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action call(Callback callback) {
    return instant([callback = std::move(callback)](Node& node) {
        if (node.isLive()) callback();
    });
}

Action animate(const std::vector<std::string>& pictures, float frameDuration) {
    std::vector<Action> frames;
    for (const std::string& name : pictures) {
        // Loaded now and held, so that no frame waits for the disk.
        frames.push_back(instant([name, held = services().assets.picture(name)](Node& node) {
            // The cast is to a reference, so running this on a node that is no sprite throws
            // `std::bad_cast`.
            dynamic_cast<Sprite&>(node).setPicture(name);
        }));
        // The last picture has its delay too: three pictures at 0.1 take 0.3 seconds.
        frames.push_back(delay(frameDuration));
    }
    return sequence(std::move(frames));
}

Action sequence(std::vector<Action> actions) {
    return std::make_unique<Sequence>(std::move(actions));
}

Action spawn(std::vector<Action> actions) {
    return std::make_unique<Spawn>(std::move(actions));
}

Action repeat(int times, Action action) {
    return std::make_unique<Repeat>(times, std::move(action));
}

Action repeatForever(Action action) {
    return std::make_unique<Repeat>(std::nullopt, std::move(action));
}

Action script(std::vector<Beat> beats) {
    std::vector<Action> actions;
    for (Beat& beat : beats) {
        actions.push_back(delay(beat.wait));
        actions.push_back(call(std::move(beat.act)));
    }
    return sequence(std::move(actions));
}

}  // namespace engine
