#pragma once

#include "scenes/animal/care_room.h"

namespace game {

/// Animal level 2: a shaggy, muddy animal is trimmed, rid of its insects, soaped, showered and dried.
class Animal_Spa_View : public Layer {
public:
    Animal_Spa_View();
    static std::shared_ptr<Scene> createScene() { return sceneHolding<Animal_Spa_View>("Animal_Spa_View"); }

private:
    enum Tool { Trimmer = 1, Magnifier, Tube, Lather, Shower, Towel };

    /// The animal, back to front.
    void Create_Character(int animal);
    std::vector<CareTool> createTools();

    void takeTrimmer();
    void trim();
    void search();
    void squeeze();
    void lather();
    void shower();
    void towel();
    void partice(Vec2 point = kCentre);
    void celebrateOnAnimal();

    CareRoom room_;
};

}  // namespace game
