/*
 * Provides steps that several treatments share: a wash, a pimple remover and the peeling of a wax
 * strip. The wash hands its spots from tool to tool: soap treats the bubbles, the shower undoes
 * them and brings out drops, and the towel treats the drops. Each wash step ends through the tool
 * panel at its last target, whereas the pimple remover calls back to its owner. The tools'
 * callbacks point at the objects that made them, so those objects have to stay alive and in place
 * as long as the tools are used.
 */
#include "scenes/spa/body_care.h"

namespace game {
namespace {

/// The shower and the towel reach this many times as far as other tools.
constexpr float kWideProbe = 3;

// Falls by 30 in a second, then jumps back up in no time, over and over: a drop at y = 500 sinks
// to 470 and starts again at 500.
void trickle(Sprite& drop) {
    constexpr float kFall = 30;
    drop.fade(0.5, kOpaque);
    drop.run(forever(moveBy(1, {0, -kFall}), moveBy(0, {0, kFall})));
}

}  // namespace

void BodyWash::addTools(std::vector<SpaTool>& tools, const Setup& setup) {
    for (const Vec2 spot : setup.spots) {
        // Each spot adds one bubble and one drop, so both lists share their indices. rinse() uses
        // a bubble's index to find the drop beneath it.
        bubbles_.add(room_.addLather(spot));
        drops_.add(room_.add("GlimmerwoodiaFeet_Spa_drop_Feetspa.png", spot, kLatherZ)).setOpacity(0);
    }
    setup.shower.moveToParent(room_.screen, kToolZ);
    // Keeps a copy of `setup`, because the callback runs long after this call, when the caller's
    // temporary is gone. The shower inside it is a reference and still means the same sprite.
    const auto shower = [this, setup](const Touch& touch) {
        room_.holdShower(setup.shower, touch.point, setup.showerCeiling);
        rinse(setup.rinsed);
    };
    tools.push_back(
        {.sprite = &room_.park("GlimmerwoodiaFeet_Spa_soap_Use.png"), .work = [this](auto&) { lather(); }});
    tools.push_back({.sprite = &setup.shower, .work = shower});
    tools.push_back({.sprite = &room_.park("GlimmerwoodiaFeet_Spa_towel_Use.png", setup.towelParking),
                     .work = [this, dried = setup.dried](auto&) { dry(dried); }});
}

void BodyWash::lather() {
    if (room_.lather(bubbles_)) tools_.endStep();
}

void BodyWash::rinse(const Callback& rinsed) {
    room_.probe.setScale(kWideProbe);
    const bool done = bubbles_.untreat(room_.probe, [&](Sprite& bubble, size_t spot) {
        Start_Loop_Sound("shower_playing.mp3");
        bubble.fade(0.5, 0);
        // Only every second drop shows, but the towel has to visit them all.
        if (spot % 2 == 1) trickle(drops_[spot]);
        if (rinsed) rinsed();
    });
    // The probe belongs to the room and serves other tools too. Left at three times its size, it
    // would let the next one reach too far.
    room_.probe.setScale(1);
    if (done) tools_.endStep();
}

void BodyWash::dry(const Callback& dried) {
    room_.probe.setScale(kWideProbe);
    const bool done = drops_.treat(room_.probe, [&](Sprite& drop, size_t) {
        Start_Loop_Sound("towel_playing.mp3");
        drop.fade(0.5, 0);
        if (dried) dried();
    });
    room_.probe.setScale(1);
    if (done) tools_.endStep();
}

SpaTool Pimples::createTool(std::span<const Vec2> spots, Callback done, Vec2 parking) {
    for (const Vec2 spot : spots) pimples_.add(room_.add("Pimpal.png", spot));
    return {.sprite = &room_.park("GlimmerwoodiaBackSpa_pimpleRemover_Use.png", parking),
            .offset = {-30, 50},
            .probeOffset = {-75, 105},
            .work = [this, done = std::move(done)](auto&) {
                if (remove()) done();
            }};
}

bool Pimples::remove() {
    return pimples_.treat(room_.probe, [this](Sprite& pimple, size_t) {
        playEffect(hitSound_);
        pimple.setVisible(false);
        addBurst(room_.screen, "like.plist", pimple.position(), kEffectZ);
    });
}

// The frames begin with the picture in kWaxStrip, so a strip that lies there with that picture
// starts to peel without a visible change.
Action peelOff(float wait, float frameSeconds, float fadeSeconds) {
    return sequence(delay(wait),
                    animate(series("GlimmerwoodiaBackSpa_leg_wax_anim_%d.png", 1, 3), frameSeconds),
                    fadeOut(fadeSeconds));
}

}  // namespace game
