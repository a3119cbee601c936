/*
 * Carries out the steps of the face scene, from lathering to rubbing in the cream. Most of them
 * test the room's probe against a set of targets or a picture, change the look of what it reaches,
 * and end the panel's step once that reports it is done. Some sets go through two steps in turn:
 * pimples_ is treated and then untreated, and bubbles_ does so twice, first for the lather and
 * later for the cream, so the order of the steps matters.
 */
#include "scenes/spa/face_spa.h"

namespace game {

void FaceSpa::lather() {
    if (room_.lather(bubbles_)) tools_.endStep();
}

void FaceSpa::brushOffLather() {
    const bool done = bubbles_.untreat(room_.probe, [](Sprite& bubble, size_t) {
        Start_Loop_Sound("BrushRub.mp3");
        bubble.fade(1, 0);
    });
    if (done) tools_.endStep();
}

void FaceSpa::wipeOffDirt() {
    constexpr Rub kTowelRub{.step = -5, .limit = 5, .sound = "towel_playing.mp3", .order = Rub::StepFirst};
    // The touch that finishes the rub is the one that ends the step; until then the dirt just gets
    // fainter.
    if (rub(room_.probe, *dirt_, kTowelRub)) tools_.endStep();
}

void FaceSpa::steam() {
    const bool done = steamDrops_.treat(room_.probe, [](Sprite& drop, size_t) {
        Start_Loop_Sound("steam_playing.mp3");
        // The zero-length move puts the drop back where it began, so it runs down twice in one
        // showing of 3.5 seconds. It ends one to the right and 30 below its start.
        drop.run(sequence(fadeIn(0.5), moveBy(1, {0, -30}), moveBy(0, {0, 30}), moveBy(1.5, {1, -30}),
                          fadeOut(0.5)));
    });
    if (done) tools_.endStep();
}

void FaceSpa::dabPimples() {
    const bool done = pimples_.treat(room_.probe, [](Sprite& pimple, size_t) {
        playEffect("Tap sound.mp3");
        // Half faded marks a pimple as dabbed, yet leaves it in sight for removePimples to take
        // away.
        pimple.setOpacity(150);
    });
    if (done) tools_.endStep();
}

void FaceSpa::removePimples() {
    const bool done = pimples_.untreat(room_.probe, [](Sprite& pimple, size_t) {
        playEffect("Tap sound.mp3");
        pimple.setVisible(false);
    });
    if (done) tools_.endStep();
}

void FaceSpa::setMask() {
    // Picking the brush again must keep what has been painted so far.
    if (mask_->isVisible()) return;
    // The snapshot lies over the mask until the brush uncovers it, so it has to hold what shows
    // there now, the stray brow hairs included.
    std::vector<const Node*> bareFace{heroine_, hair_};
    bareFace.insert(bareFace.end(), strayHairs_.all().begin(), strayHairs_.all().end());
    painting_.setMask(bareFace, mask_->boundingBox());
    mask_->setVisible(true);
}

void FaceSpa::paintMask(const Touch& touch) {
    constexpr Vec2 kTip{-40, 80};
    constexpr float kStampScale = 3;
    constexpr int kMarkersSpared = 5;
    // Both ends of the stroke are shifted alike, so the line follows the brush's tip and not the
    // finger.
    painting_.stroke(touch.point + kTip, touch.previous + kTip, kStampScale);
    if (coverMarkers(markers_, painting_.brush(), painting_, kMarkersSpared)) tools_.endStep();
}

void FaceSpa::choosePlates(Vec2 finger) {
    constexpr int kPlatesTool = 8;
    // A touch that chooses nothing leaves the tool in hand and the step open.
    if (!plates_.choose(finger)) return;
    // The rack stays until the shower is picked, so that another design may still be tried.
    tools_.dropTool();
    tools_.moveOnFrom(kPlatesTool);
}

void FaceSpa::rinseMask(Vec2 finger) {
    room_.holdShower(*shower_, finger, kShowerCeiling);
    const bool done = rub(room_.probe, *mask_, {.step = -5, .limit = 9, .sound = "shower_playing.mp3"});
    // Copied after the rub, so that the plates take the mask's new opacity and are gone in the
    // same touch as the mask.
    plates_.setOpacity(mask_->opacity());
    if (done) tools_.endStep();
}

void FaceSpa::creamCheeks(Vec2 finger) {
    // One picture serves both cheeks, mirrored to the left of the centre.
    cheekCream_->setFlippedX(finger.x < kCentre.x);
    const bool done = cheeks_.treat(room_.probe, [](Sprite& cream, size_t) {
        playEffect("Tap sound.mp3");
        cream.run(sequence(show(), delay(2), fadeOut(1)));
    });
    if (done) tools_.endStep();
}

void FaceSpa::pluckBrows() {
    const bool done = strayHairs_.treat(room_.probe, [this](Sprite& hair, size_t) {
        playEffect("Tap sound.mp3");
        hair.setVisible(false);
        addBurst(*this, "eyebrow.plist", hair.position(), kEffectZ).setScale({0.35, 0.7});
    });
    if (done) tools_.endStep();
}

void FaceSpa::dabOnCream() {
    const bool done = bubbles_.treat(room_.probe, [this](Sprite&, size_t spot) {
        Start_Loop_Sound("Cream_playing.mp3");
        // The bubbles, faded out since brushOffLather, act here as unseen targets; their index
        // picks the dab on the same spot.
        creamDabs_[spot]->fade(0.3, kOpaque);
    });
    if (done) tools_.endStep();
}

void FaceSpa::rubInCream() {
    const bool done = bubbles_.untreat(room_.probe, [this](Sprite&, size_t spot) {
        Start_Loop_Sound("Cream_playing.mp3");
        creamDabs_[spot]->fade(0.5, 0);
    });
    if (!done) return;
    tools_.endStep();
    // Rubbing in the last dab finishes the whole scene, not just the step.
    room_.completeSoon();
}

}  // namespace game
