#pragma once

#include "app/prelude.h"
#include "app/screen.h"

namespace game {

/// The choice of one of three necklace designs.
class Girl_NecklessDesign_LEVEL_SCREEN : public Layer {
public:
    Girl_NecklessDesign_LEVEL_SCREEN();
    static std::shared_ptr<Scene> createScene() {
        return sceneHolding<Girl_NecklessDesign_LEVEL_SCREEN>("Girl_NecklessDesign_LEVEL_SCREEN");
    }
};

}  // namespace game
