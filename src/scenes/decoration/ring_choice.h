#pragma once

#include "app/prelude.h"

namespace game {

/// Ring stage 1: the choice of one of two rings, which leads straight on to the gold bar.
class Girl_Ring_Maker_RingChoose : public Layer {
public:
    Girl_Ring_Maker_RingChoose();
    static std::shared_ptr<Girl_Ring_Maker_RingChoose> create() {
        return std::make_shared<Girl_Ring_Maker_RingChoose>();
    }
};

}  // namespace game
