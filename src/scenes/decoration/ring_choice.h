#pragma once

#include "app/prelude.h"

namespace game {

/// Ring stage 1: the choice of one of two rings, which leads straight on to the gold bar.
class Girl_Ring_Maker_RingChoose : public Layer {
public:
    Girl_Ring_Maker_RingChoose();
};

}  // namespace game
