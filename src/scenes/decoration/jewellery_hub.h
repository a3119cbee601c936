#pragma once

#include "app/prelude.h"
#include "app/screen.h"

namespace game {

/// Beauty level 10: the choice between a necklace and a ring. Every visit starts the ring afresh.
class Girl_Jewellery_LEVEL_SCREEN : public Layer {
public:
    Girl_Jewellery_LEVEL_SCREEN();
    static std::shared_ptr<Scene> createScene() {
        return sceneHolding<Girl_Jewellery_LEVEL_SCREEN>("Girl_Jewellery_LEVEL_SCREEN");
    }
};

}  // namespace game
