#pragma once

#include "app/prelude.h"
#include "app/screen.h"

namespace game {

/// The four stages of making a ring. Only the stage that is next can be opened.
class Girl_Ring_Maker_LEVEL_SCREEN : public Layer {
public:
    Girl_Ring_Maker_LEVEL_SCREEN();
    static std::shared_ptr<Scene> createScene() {
        return sceneHolding<Girl_Ring_Maker_LEVEL_SCREEN>("Girl_Ring_Maker_LEVEL_SCREEN");
    }
};

}  // namespace game
