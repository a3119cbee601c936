#pragma once

#include "app/prelude.h"
#include "app/screen.h"

namespace game {

/// Ring stage 1: the choice of one of two rings, which leads straight on to the gold bar.
class Girl_Ring_Maker_RingChoose : public Layer {
public:
    Girl_Ring_Maker_RingChoose();
    static std::shared_ptr<Scene> createScene() {
        return sceneHolding<Girl_Ring_Maker_RingChoose>("Girl_Ring_Maker_RingChoose");
    }
};

}  // namespace game
