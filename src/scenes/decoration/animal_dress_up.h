#pragma once

#include "scenes/decoration/animal_dressing_room.h"

namespace game {

/// The third level of the elephant, the tiger, the giraffe and the hippo.
class Animal_DressUp_View : public Layer {
public:
    static std::shared_ptr<Scene> createScene() {
        return sceneHolding<Animal_DressUp_View>("Animal_DressUp_View");
    }

private:
    AnimalDressingRoom room_{
        *this, {.defaultAnimal = 2, .panel = Setting_Animal_DressUp, .categoryListHeight = 750}};
};

}  // namespace game
