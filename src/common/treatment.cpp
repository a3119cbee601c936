/*
 * Works out what a dragged tool touches and what that changes. Contact is box against box in the
 * parent's terms. `Targets` keeps each state in the sprite's tag with a running count beside it,
 * and treating and untreating share one scan; `rub` keeps its progress in the layer's opacity
 * alone.
 */
#include "common/treatment.h"

#include "common/loop_sound.h"

namespace game {

Sprite& addHitProbe(Node& parent, const std::string& picture) {
    constexpr Vec2 kOutOfReach{1200, 854};
    Sprite& probe = addSprite(parent, picture, kOutOfReach);
    probe.setVisible(false);
    return probe;
}

namespace {

/// The least touchable size.
constexpr float kFingertip = 48;

/// How far a span must move for `keep` of it to lie within `low` to `high`; a span too long for the whole
/// of it to fit is centred.
float intoSpan(float from, float to, float low, float high, Keep keep) {
    if (keep == Keep::Whole && to - from > high - low) return (low + high - from - to) / 2;
    // How much may stick out. With `Grip`, a span of 200 may do so by 152, which leaves 48 inside:
    // lying from -180 to 20 against a `low` of 0, it is pushed by 28 and ends at 48.
    const float overhang = keep == Keep::Whole ? 0 : std::max(0.0F, to - from - kFingertip);
    return from + overhang < low ? low - from - overhang : to - overhang > high ? high - to + overhang : 0;
}

}  // namespace

Vec2 carryTo(Node& carried, Vec2 wanted, Keep keep) {
    // Placed first, because the box in window terms can only be measured where the node stands.
    carried.setPosition(wanted);
    const Rect box = carried.windowTransform()(Rect::ofSize(carried.size()));
    const Vec2 push{intoSpan(box.left, box.right, kWindow.left, kWindow.right, keep),
                    intoSpan(box.bottom, box.top, kWindow.bottom, kWindow.top, keep)};
    if (push == Vec2{}) return {};
    const Vec2 there = carried.windowPosition() + push;
    carried.setPosition(carried.parent() != nullptr ? carried.parent()->fromWindow(there) : there);
    return carried.position() - wanted;
}

bool Probe_Meets(const Node& probe, const Node& target) {
    return probe.boundingBox().meets(target.boundingBox());
}

Sprite& Targets::add(Sprite& target) {
    target.setTag(Untreated);
    targets_.push_back(&target);
    return target;
}

bool Targets::treat(const Node& probe, const Effect& effect, int spare) {
    return scan(probe, Treated, static_cast<int>(targets_.size()) - spare, effect);
}

bool Targets::untreat(const Node& probe, const Effect& effect) {
    return scan(probe, Untreated, 0, effect);
}

bool Targets::scan(const Node& probe, TargetState to, int goal, const Effect& effect) {
    const Rect reach = probe.boundingBox();
    for (size_t index = 0; index < targets_.size(); ++index) {
        Sprite& target = *targets_[index];
        if (target.tag() == to || !reach.meets(target.boundingBox())) continue;
        target.setTag(to);
        treated_ += to == Treated ? 1 : -1;
        effect(target, index);
        // Compared only after a change, so a scan that changes nothing returns false even if the
        // count already stands at the goal.
        if (treated_ == goal) return true;
    }
    return false;
}

void Targets::reset() {
    for (Sprite* target : targets_) target->setTag(Untreated);
    treated_ = 0;
}

bool rub(const Node& probe, Node& layer, const Rub& rule) {
    if (!Probe_Meets(probe, layer)) return false;
    const auto reached = [&] {
        return rule.step > 0 ? layer.opacity() >= rule.limit : layer.opacity() <= rule.limit;
    };
    // At opacity 240 with a step of 10 and a limit of 250, `StepFirst` ends in this call;
    // `TestFirst` rises to 250, returns false and ends on the next call that meets the layer.
    if (rule.order == Rub::StepFirst || !reached()) {
        Start_Loop_Sound(rule.sound);
        layer.setOpacity(layer.opacity() + rule.step);
        if (rule.order == Rub::TestFirst || !reached()) return false;
    }
    Stop_Loop_Sound();
    layer.setOpacity(rule.step > 0 ? kOpaque : 0);
    return true;
}

}  // namespace game
