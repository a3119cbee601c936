#pragma once

#include "scenes/decoration/animal_dressing_room.h"

namespace game {

/// The third level of the monkey and the panda.
class Monkey_Panda_DressUp_View : public Layer {
public:
    static std::shared_ptr<Scene> createScene() {
        return sceneHolding<Monkey_Panda_DressUp_View>("Monkey_Panda_DressUp_View");
    }

private:
    AnimalDressingRoom room_{
        *this, {.defaultAnimal = 1, .panel = Setting_Monkey_Panda_DressUp, .categoryListHeight = 550}};
};

}  // namespace game
