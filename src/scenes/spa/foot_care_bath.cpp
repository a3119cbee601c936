// Foot care's bath: bowl, shower, vinegar, salt and fish, and the towel that ends the scene.

#include "scenes/spa/foot_care.h"

namespace game {
namespace {

constexpr Vec2 kBodyPlace{384, 720};
constexpr Vec2 kFlakesPlace{384, 530};
constexpr Vec2 kWaterFoot{380, 515};
constexpr Vec2 kBowlFoot{377.5, 387};
constexpr Vec2 kFishBowlFoot{385.5, 401.5};
/// The fish swim behind the glass, which lies over the feet and is clear enough to show them.
constexpr int kGlassZ = kToolZ;
constexpr std::array<Vec2, 10> kFishNoses{{
    {214, 614.5},
    {405.5, 595},
    {217.5, 556},
    {552, 617},
    {264.5, 502},
    {511, 506.5},
    {331.5, 577},
    {428, 470.5},
    {401.5, 514},
    {402.5, 543.5},
}};

/// Unseen until it grows from its foot.
Sprite* addBathPart(const SpaRoom& room, const std::string& picture, Vec2 foot, int zOrder = 1) {
    Sprite& part = room.add(picture, foot, zOrder);
    part.setAnchor({0.5, 0}).setScale(0);
    return &part;
}

/// A bath stays for four seconds, then drops out of the window.
Action soakAndSink(float x) {
    return sequence(delay(4), moveTo(1, {x, -500}, Ease::BackOut));
}

Action pourFrom(Vec2 place, const std::string& pattern, int frames) {
    return sequence(delay(0.5), moveTo(0.5, place), animate(series(pattern, 1, frames), 0.1));
}

}  // namespace

void FootSpa::createFeetAndBaths() {
    room_.add("GlimmerwoodiaFoot_Spa_Char_Stand.png", {384, 527});
    bowl_ = addBathPart(room_, "GlimmerwoodiaFoot_Spa_Water_Bowl.png", kBowlFoot);
    fishBath_.push_back(addBathPart(room_, "GlimmerwoodiaFoot_Spa_Fish_Bowl_Back.png", kFishBowlFoot));
    body_ = &room_.add("GlimmerwoodiaFoot_Spa_Char_Body.png", kBodyPlace);
    flakes_ = &room_.add("GlimmerwoodiaFoot_Spa_Flaky_Skin.png", kFlakesPlace);
    wetSkin_ = &room_.add("GlimmerwoodiaFoot_Spa_Char_Body_Water.png", kBodyPlace);
    wetSkin_->setOpacity(0);
    bowlWater_ = addBathPart(room_, "GlimmerwoodiaFoot_Spa_Char_Bowl_Water.png", kWaterFoot);
    foam_ = addBathPart(room_, "GlimmerwoodiaFoot_Spa_Foam.png", kWaterFoot);
    foam_->setScale(1).setOpacity(0);

    for (size_t i = 0; i < kFishNoses.size(); ++i) {
        // Every other one turns round as it appears.
        Sprite& fish = room_.add("GlimmerwoodiaFoot_Spa_Char_Fish.png", kFishNoses[i]);
        fish.setAnchor({1, 0.5}).setScale({i % 2 == 0 ? 0.0F : -1.0F, 0});
        fish.run(forever(rotateTo(0.3, 15), rotateTo(0.3, -15)));
        fishBath_.push_back(&fish);
    }
    fishBath_.push_back(addBathPart(room_, "GlimmerwoodiaFoot_Spa_Fish_Bowl.png", kFishBowlFoot, kGlassZ));
    bowlRim_ = addBathPart(room_, "GlimmerwoodiaFoot_Spa_Water_Bowl_UpperPart.png", kBowlFoot, kToolZ);
}

void FootSpa::fitShower() {
    // The picture is mostly clear margin, cut for the feet spa's grip. Here it is held by the handle.
    constexpr Vec2 kMiddleOfInk{0.65, 0.877};
    constexpr Vec2 kToHead{-26, 62};
    Sprite& shower = sprite(Shower);
    shower.setAnchor(kMiddleOfInk);
    addParticles(shower, "shower_particle.plist", shower.size() * kMiddleOfInk + kToHead, 1).setRotation(20);
}

void FootSpa::placeBowl() {
    if (!Probe_Meets(sprite(WaterBowl), *hint_)) return;
    endStep(1.5);
    sprite(WaterBowl).setVisible(false);
    for (Sprite* part : {bowl_, bowlRim_}) part->run(scaleTo(0.5, 1));
}

void FootSpa::fillBowl() {
    // The probe stands in for the shower's box, which is far larger than what is seen of it.
    if (bowlFilled_ || !Probe_Meets(room_.probe.setScale(3), *body_)) return;
    bowlFilled_ = true;
    // The shower stays the current tool, for the child to wave about while the water rises.
    moveOnFrom(Shower, 2);
    Start_Loop_Sound("shower.mp3");
    bowlWater_->run(scaleTo(2, 1));
    sendAway(sprite(Shower), 2);
}

void FootSpa::pourVinegar() {
    Sprite& bottle = sprite(Vinegar);
    if (!Probe_Meets(bottle, *hint_)) return;
    endStep(3);
    Start_Loop_Sound("WaterPaur.mp3");
    bottle.run(sequence(pourFrom({490.5, 734.5}, "GlimmerwoodiaFoot_Spa_Vinegar_%d.png", 30), fadeOut(1)));
    foam_->run(sequence(delay(1.7), fadeIn(1.8)));  // While the stream runs.
}

void FootSpa::pourSalt() {
    Sprite& jar = sprite(Salt);
    if (!Probe_Meets(jar, *hint_)) return;
    endStep(3);
    Start_Loop_Sound("flour_add.mp3");
    jar.run(sequence(pourFrom({480.5, 750.5}, "GlimmerwoodiaFoot_Spa_Solt_%d.png", 21),
                     moveTo(0.5, {1500, 734.5})));
    wetSkin_->run(sequence(delay(3), fadeIn(1), call([this] { skinIsWet_ = true; })));
    for (Sprite* part : {bowl_, bowlRim_, bowlWater_, foam_}) part->run(soakAndSink(kBowlFoot.x));
}

void FootSpa::releaseFish() {
    if (!hint_->isVisible() || !Probe_Meets(sprite(Fish), *hint_)) return;
    endStep(1.5);
    sprite(Fish).setVisible(false);
    Start_Loop_Sound("Fish.mp3");
    for (Sprite* part : fishBath_) part->run(sequence(scaleTo(0.5, 1), soakAndSink(part->position().x)));
    flakes_->run(sequence(delay(0.5), fadeOut(2)));  // Nibbled away.
    showTimePassing(2);
}

void FootSpa::dry() {
    // A quick player is here before the salt has wetted the skin, which would then count as dried.
    Sprite& towel = sprite(Towel);
    if (!skinIsWet_ || !Probe_Meets(towel, *wetSkin_)) return;
    hideHint();
    if (!rub(towel, *wetSkin_, {.step = -5, .limit = 4, .sound = "towel_playing.mp3"})) return;
    endStep(1.5);
    sendAway(towel, 1);
    room_.complete();
}

}  // namespace game
