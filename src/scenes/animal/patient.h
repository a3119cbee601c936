#pragma once

#include "common/design_space.h"
#include "common/treatment.h"
#include "scenes/animal/animal_places.h"

namespace game {

/// One of the current animal's pictures: `animalPicture("Character_Hair")`.
std::string animalPicture(const std::string& part);

/// The animal being cared for, with everything that both care scenes lay over it.
class Patient : public Layer {
public:
    /// The z-orders within the layer, so that a scene can slip its own pictures in between. The mud
    /// has a glum face painted on it, which tears and shut eyes have to cover.
    enum Depth { Glow, Body, Mud, Tears, Face, Fur, Wounds, Coat, Dabs, Xray };

    static constexpr Vec2 kMiddle = fromCentre(0, 150);

    /// The coat is what gets painted on and showered off. It shows the animal too, for the body is clear
    /// meanwhile. The insects' pattern is given each one's number.
    Patient(const std::string& coatPicture, const std::string& insectPattern);

    /// An animal enjoys being worked on: it shuts its eyes and glows.
    void setSoothed(bool soothed);
    /// All that should be in a snapshot, back to front.
    std::vector<const Node*> stillPictures() const;
    void banishInsects();

    Sprite &body, &hair, &dust, &water, &coat;
    std::vector<Sprite*> insects, drops;

private:
    void Char_Jivda_Anim();

    Sprite &closedEyes_, &glow_;
    TaskId popUps_;
};

}  // namespace game
