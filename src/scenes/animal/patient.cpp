#include "scenes/animal/patient.h"

namespace game {
namespace {

constexpr float kPopUpInterval = 5;

}  // namespace

std::string animalPicture(const std::string& part) {
    return numbered("Animal_Surgery_Animal_%d_", Char_No) + part + ".png";
}

Patient::Patient(const std::string& coatPicture, const std::string& insectPattern)
    : body(addSprite(*this, animalPicture("Character"), kMiddle, Body)),
      hair(addSprite(*this, animalPicture("Character_Hair"), kMiddle, Fur)),
      dust(addSprite(*this, animalPicture("Character_Dust"), kMiddle, Mud)),
      water(addSprite(*this, animalPicture("Character_Water"), kMiddle, Coat)),
      coat(addSprite(*this, coatPicture, kMiddle, Coat)),
      closedEyes_(addSprite(*this, animalPicture("Character_EyeClose"),
                            kCentre + placesOf(Char_No).closedEyes, Face)),
      glow_(addSprite(*this, animalPicture("Character_Border"), kMiddle, Glow)),
      popUps_(every(kPopUpInterval, [this] { Char_Jivda_Anim(); })) {
    water.setOpacity(0);
    coat.setVisible(false);
    glow_.run(forever(scaleTo(0.5, 1), scaleTo(0.5, 1.05)));
    setSoothed(false);

    for (int number = 1; const Vec2 place : placesOf(Char_No).insects) {
        insects.push_back(&addSprite(*this, numbered(insectPattern, number++), kCentre + place, Face));
        insects.back()->setVisible(false);
    }
    for (int number = 1; const Vec2 place : placesOf(Char_No).drops) {
        const std::string picture = numbered("Animal_Surgery_Tool_1_Drop_%d.png", number++);
        drops.push_back(&addSprite(*this, picture, kCentre + place, Dabs));
        drops.back()->setScale(0);
    }
}

void Patient::setSoothed(bool soothed) {
    closedEyes_.setVisible(soothed);
    glow_.setVisible(soothed);
}

std::vector<const Node*> Patient::stillPictures() const {
    std::vector<const Node*> pictures;
    for (const auto& child : children()) {
        if (std::ranges::find(insects, child.get()) == insects.end()) pictures.push_back(child.get());
    }
    return pictures;
}

void Patient::banishInsects() {
    stop(popUps_);
    for (Sprite* insect : insects) insect->setVisible(false).stopAllActions();
}

void Patient::Char_Jivda_Anim() {
    constexpr Vec2 kHop{0, 50};
    insects[randomBelow(kInsects)]->run(sequence(show(), moveBy(0.5, kHop), rotateTo(0.5, -45),
                                                 rotateTo(0.5, 45), rotateTo(0.5, 0), moveBy(0.5, -kHop),
                                                 hide()));
}

}  // namespace game
