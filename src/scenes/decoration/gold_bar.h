#pragma once

#include "app/prelude.h"
#include "app/screen.h"

namespace game {

/// Ring stage 2: the chisel is dragged to six marked spots, and each strike breaks more of the bar away
/// from the ring.
class Girl_Ring_Maker_GoldBarCut : public Layer {
public:
    Girl_Ring_Maker_GoldBarCut();
    static std::shared_ptr<Scene> createScene() {
        return sceneHolding<Girl_Ring_Maker_GoldBarCut>("Girl_Ring_Maker_GoldBarCut");
    }

private:
    void strike();
    void breakPieceOff();
    void finish();

    Sprite *ring_{}, *bar_{}, *hint_{}, *chisel_{}, *hammer_{};
    int strikes_ = 0;
    bool armed_ = true;  ///< The chisel follows the finger and may strike.
};

}  // namespace game
