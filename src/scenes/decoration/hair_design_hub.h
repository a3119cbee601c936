#pragma once

#include "app/prelude.h"
#include "app/screen.h"

namespace game {

/// Beauty level 16 begins here, with a card for each of the four hairstyles.
class Girl_HairDesign_LEVEL_SCREEN : public Layer {
public:
    Girl_HairDesign_LEVEL_SCREEN();
    static std::shared_ptr<Scene> createScene() {
        return sceneHolding<Girl_HairDesign_LEVEL_SCREEN>("Girl_HairDesign_LEVEL_SCREEN");
    }
};

}  // namespace game
