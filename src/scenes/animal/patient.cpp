/*
 * Builds the animal from pictures that the scene adds one by one, and keeps pointers to those that
 * change during treatment. A pointer stays null until its add method has run, so setSoothed needs
 * both the closed eyes and the glow to be in place.
 */
#include "scenes/animal/patient.h"

namespace game {
namespace {

constexpr float kPopUpInterval = 5;

}  // namespace

// For animal 3, "Character_Hair" gives "Animal_Surgery_Animal_3_Character_Hair.png".
std::string animalPicture(const std::string& part) {
    return numbered("Animal_Surgery_Animal_%d_", Char_No) + part + ".png";
}

Sprite& Patient::lay(const std::string& picture, Vec2 place) {
    return addSprite(*this, picture, place);
}

void Patient::addBody() {
    body = &lay(animalPicture("Character"));
}

void Patient::addClosedEyes() {
    closedEyes_ = &lay(animalPicture("Character_EyeClose"), kCentre + placesOf(Char_No).closedEyes);
    closedEyes_->setVisible(false);
}

void Patient::addInsects(const std::string& pattern) {
    for (int number = 1; const Vec2 place : placesOf(Char_No).insects) {
        insects.push_back(&lay(numbered(pattern, number++), kCentre + place));
        insects.back()->setVisible(false);
    }
    popUps_ = every(kPopUpInterval, [this] { Char_Jivda_Anim(); });
}

void Patient::addHair() {
    hair = &lay(animalPicture("Character_Hair"));
}

void Patient::addDust() {
    dust = &lay(animalPicture("Character_Dust"));
}

void Patient::addWater() {
    water = &lay(animalPicture("Character_Water"));
    // Transparent rather than hidden, because the shower brings the water up through its opacity.
    water->setOpacity(0);
}

void Patient::addCoat(const std::string& picture) {
    coat = &lay(picture);
    coat->setVisible(false);
}

void Patient::addGlow() {
    glow_ = &lay(animalPicture("Character_Border"));
    glow_->setVisible(false).run(forever(scaleTo(0.5, 1), scaleTo(0.5, 1.05)));
}

// Call it with 1, 2, 3 and so on, so that `drops` keeps that order; at() throws for a number
// without a place.
Sprite& Patient::addDrop(int number) {
    const Vec2 place = placesOf(Char_No).drops.at(number - 1);
    drops.push_back(&lay(numbered("Animal_Surgery_Tool_1_Drop_%d.png", number), kCentre + place));
    drops.back()->setScale(0);
    return *drops.back();
}

void Patient::setSoothed(bool soothed) {
    closedEyes_->setVisible(soothed);
    glow_->setVisible(soothed);
}

std::vector<const Node*> Patient::stillPictures() const {
    std::vector<const Node*> pictures;
    for (const auto& child : children()) {
        // Insects are left out because one caught in mid-hop would be frozen into the mask.
        if (std::ranges::find(insects, child.get()) == insects.end()) pictures.push_back(child.get());
    }
    return pictures;
}

void Patient::banishInsects() {
    // The timer goes first, since another pop-up would show an insect again.
    stop(popUps_);
    for (Sprite* insect : insects) insect->setVisible(false).stopAllActions();
}

void Patient::Char_Jivda_Anim() {
    constexpr Vec2 kHop{0, 50};
    // The hop lasts 2.5 seconds and ends where it began, well before the next one is due after 5,
    // so the relative moves do not pile up.
    insects[randomBelow(kInsects)]->run(sequence(show(), moveBy(0.5, kHop), rotateTo(0.5, -45),
                                                 rotateTo(0.5, 45), rotateTo(0.5, 0), moveBy(0.5, -kHop),
                                                 hide()));
}

}  // namespace game
