/*
 * Keeps a pair of plates on the eyes and a rack of designs that slides in and out at the right.
 * offer() opens the choice and withdraw() closes it; in between, choose() gives the picture of the
 * touched design to both eyes. The sprites are made once, parked or hidden, and from then on only
 * moved, shown or given another picture.
 */
#include "scenes/spa/eye_plates.h"

namespace game {
namespace {

constexpr const char* kDesigns = "Glimmerwoodiaface_spa_plate_use_%d.png";
constexpr std::array<Vec2, 2> kEyes{{{294.1, 654.8}, {479.8, 652.8}}};
constexpr std::array<float, 3> kChoiceHeights{878.4, 691.7, 490};
constexpr float kParkingX = 1200;
constexpr float kRackX = 693.5;
constexpr float kChoiceX = 703.5;
constexpr float kSlideSeconds = 0.5;

/// Replaces any slide under way: two at once would add up and overshoot.
void slide(Sprite& sprite, float wait, float x) {
    sprite.stopAllActions();
    // Stopping the actions may have cut off the pulse from choose() halfway, which would leave the
    // sprite at the wrong size.
    sprite.setScale(1);
    sprite.run(sequence(delay(wait), moveTo(kSlideSeconds, {x, sprite.position().y}, Ease::BackInOut)));
}

}  // namespace

EyePlates::EyePlates(const SpaRoom& room) : rack_(room.add("panel_makeup.png", {kParkingX, 680.7}, 10)) {
    for (const Vec2 eye : kEyes) {
        // Above the face mask, whenever that is added.
        worn_.push_back(&room.add(numbered(kDesigns, 1), eye, 2));
        worn_.back()->setScale(1.3).setVisible(false);
    }
    worn_.front()->setFlippedX(true);
    for (int design = 1; const float y : kChoiceHeights) {
        choices_.push_back(&room.add(numbered(kDesigns, design++), {kParkingX, y}, 20));
    }
}

void EyePlates::offer() {
    offered_ = true;
    float wait = 1;
    slide(rack_, wait, kRackX);
    // The wait grows before it is used: the rack starts after 1 second, the choices after 1.5, 2
    // and 2.5, so each sets off as the one before arrives.
    for (Sprite* choice : choices_) slide(*choice, wait += kSlideSeconds, kChoiceX);
}

void EyePlates::withdraw() {
    offered_ = false;
    float wait = kSlideSeconds;
    for (Sprite* choice : choices_) slide(*choice, wait += kSlideSeconds, kParkingX);
    // The choices leave after 1, 1.5 and 2 seconds and the rack after 2.5. With its slide of 0.5
    // that makes the 3 seconds of kWithdrawSeconds, which has to follow any change of these times.
    slide(rack_, wait + kSlideSeconds, kParkingX);
}

bool EyePlates::choose(Vec2 point) {
    const auto chosen = std::ranges::find_if(choices_, [&](Sprite* choice) { return choice->covers(point); });
    // withdraw() clears the flag at once, so a design that is still sliding out can no longer be
    // chosen.
    if (!offered_ || chosen == choices_.end()) return false;
    playEffect("Tap sound.mp3");
    pulse(**chosen);
    for (Sprite* plate : worn_) plate->setPicture((*chosen)->picture()).setVisible(true);
    return true;
}

void EyePlates::setOpacity(int opacity) {
    for (Sprite* plate : worn_) plate->setOpacity(opacity);
}

}  // namespace game
