#pragma once

#include "common/design_space.h"
#include "common/treatment.h"
#include "scenes/animal/animal_places.h"

namespace game {

/// One of the current animal's pictures: `animalPicture("Character_Hair")`.
std::string animalPicture(const std::string& part);

/// The animal being cared for, with everything that both care scenes lay over it. Each picture is laid over
/// those laid before it, so a scene builds the animal in the order in which it is to be drawn.
class Patient : public Layer {
public:
    static constexpr Vec2 kMiddle = fromCentre(0, 150);

    Sprite& lay(const std::string& picture, Vec2 place = kMiddle);

    // The pictures that both scenes have.

    void addBody();
    void addClosedEyes();
    /// Each is given its number in the pattern. They start popping up now and then.
    void addInsects(const std::string& pattern);
    void addHair();
    void addDust();
    void addWater();
    /// What gets painted on and showered off: it shows the animal too, for the body is clear meanwhile.
    void addCoat(const std::string& picture);
    void addGlow();
    /// Drops count from 1.
    Sprite& addDrop(int number);

    /// An animal enjoys being worked on: it shuts its eyes and glows.
    void setSoothed(bool soothed);
    /// All that should be in a snapshot, back to front.
    std::vector<const Node*> stillPictures() const;
    void banishInsects();

    Sprite *body{}, *hair{}, *dust{}, *water{}, *coat{};
    std::vector<Sprite*> insects, drops;

private:
    void Char_Jivda_Anim();

    Sprite *closedEyes_{}, *glow_{};
    TaskId popUps_ = 0;
};

}  // namespace game
