/*
 * Springs layers open and shut by scaling them, and runs the creature hunt on top of that. The
 * glass scatters its creatures, sends the untreated ones to new random places by a repeating task,
 * and hands taps to killAt(). The last kill stops that task, starts the closing and then calls
 * back.
 */
#include "scenes/animal/zoom_layer.h"

#include "app/sound.h"
#include "common/treatment.h"

namespace game {
namespace {

constexpr int kCreatures = 5;
constexpr int kKillSounds = 5;
constexpr float kWalkSeconds = 2;
// Slightly longer than a walk, so one has ended before the next begins.
constexpr float kWalkInterval = 2.1;

Vec2 anywhereIn(const Rect& area) {
    return {randomBetween(area.left, area.right), randomBetween(area.bottom, area.top)};
}

}  // namespace

ZoomLayer::ZoomLayer() {
    setAnchor({0.5, 0.5}).setScale(0);
}

Sprite& ZoomLayer::addPicture(const std::string& picture, Vec2 offset, int zOrder) {
    return addSprite(*this, picture, kCentre + offset, zOrder);
}

void ZoomLayer::springTo(float scale) {
    // Swells to 1.1 first, even when closing to 0, and takes one second in all.
    run(sequence(scaleTo(0.5, 1.1), scaleTo(0.5, scale)));
}

GlassLayer::GlassLayer(Design design, Callback cleared)
    : design_(std::move(design)), cleared_(std::move(cleared)) {
    for (const auto& [name, offset] : design_.backdrop) addPicture(name, offset);
    for (const std::string& picture : series(design_.creaturePattern, 1, kCreatures)) {
        creatures_.push_back(&addSprite(*this, picture, anywhereIn(design_.start)));
        creatures_.back()->setTag(Untreated);
    }
    for (const auto& [name, offset] : design_.frame) addPicture(name, offset);

    Jivda_Glass_ANIM(design_.firstMove);
    wandering_ = every(kWalkInterval, [this] { Jivda_Glass_ANIM(design_.wandering); });
    onTouch({.began = [this](const Touch& touch) { killAt(touch.point); }});
    open();
}

void GlassLayer::Jivda_Glass_ANIM(const Rect& area) {
    for (Sprite* creature : creatures_) {
        if (creature->tag() == Untreated) creature->run(moveTo(kWalkSeconds, anywhereIn(area)));
    }
}

void GlassLayer::killAt(Vec2 point) {
    // As it is drawn, also while the glass springs open about the middle of the window.
    const auto hit = std::ranges::find_if(creatures_, [point](const Sprite* creature) {
        return creature->tag() == Untreated && creature->covers(point);
    });
    if (hit == creatures_.end()) return;

    playEffect(numbered("Bug_Kill_%d.mp3", 1 + randomBelow(kKillSounds)));
    Sprite& creature = **hit;
    const int number = 1 + static_cast<int>(hit - creatures_.begin());
    // Marked before the animation runs, so a second tap or the next walk passes over a dying
    // creature.
    creature.setTag(Treated).stopAllActions();
    creature.run(sequence(animate(design_.killFrames(number), 0.2), hide()));
    // With five creatures, the first four kills return here and the fifth goes on.
    if (++kills_ < creatures_.size()) return;

    stop(wandering_);
    close();
    cleared_();
}

}  // namespace game
