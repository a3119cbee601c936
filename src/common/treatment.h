#pragma once

// The pieces by which a dragged tool does its work: where it touches, what it must touch, and rubbing.

#include "app/prelude.h"

namespace game {

/// The current tool while no tool may act.
inline constexpr int kNoTool = 100;

/// A target's tag.
enum TargetState { Untreated = 1, Treated = 2 };

/// An unseen sprite that stands where the tool works. It belongs to the same parent as the targets.
Sprite& addHitProbe(Node& parent, const std::string& picture = "Pimpal.png");

/// How much of a carried thing must stay in the window.
enum class Keep {
    Whole,  ///< For what is picked up again by touching it.
    /// A fingertip's width of it along each axis, for a tool that comes back with any move of the finger:
    /// its working end must reach the edges of the window.
    Grip,
};

/// Puts what the finger carries at `wanted`, or as near to it as it can stand with as much of its box in
/// the window as `keep` asks, so that nothing carried is left where a child could not see it or pick it up
/// again. Returns how far it was pushed back, in its parent's units, for whatever must keep up with it.
Vec2 carryTo(Node& carried, Vec2 wanted, Keep keep = Keep::Whole);

/// Whether the two boxes meet, if only at an edge, and whether or not either can be seen.
bool Probe_Meets(const Node& probe, const Node& target);

/// The things that one step has to treat, and the count of those it has.
class Targets {
public:
    /// Told of each target as it changes, with its index.
    using Effect = std::function<void(Sprite&, size_t)>;

    /// Takes on a sprite as an untreated target, and returns it.
    Sprite& add(Sprite& target);

    /// Treats each untreated target that the probe meets, in order. Returns true, and looks no further, at
    /// the one that leaves no more than `spare` untreated: a step ends exactly once.
    bool treat(const Node& probe, const Effect& effect, int spare = 0);
    /// The reverse, as a rinse undoes lather: true at the one that leaves none treated.
    bool untreat(const Node& probe, const Effect& effect);
    /// Makes all untreated again.
    void reset();

    const std::vector<Sprite*>& all() const { return targets_; }
    Sprite& operator[](size_t index) const { return *targets_[index]; }
    int treatedCount() const { return treated_; }

private:
    bool scan(const Node& probe, TargetState to, int goal, const Effect& effect);

    std::vector<Sprite*> targets_;
    int treated_ = 0;
};

/// A step whose progress is a layer's opacity.
struct Rub {
    enum Order {
        TestFirst,  ///< Ends on the move after the one that reached the limit.
        StepFirst,  ///< Ends on the move that reaches it.
    };

    int step;   ///< Per finger move; negative wipes away.
    int limit;  ///< Reached at this opacity or beyond.
    const char* sound;
    Order order = TestFirst;
};

/// One finger move of a rub. Returns true when it is done; the layer is then wholly there or wholly gone.
bool rub(const Node& probe, Node& layer, const Rub& rule);

}  // namespace game
