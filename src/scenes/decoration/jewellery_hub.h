#pragma once

#include "app/prelude.h"

namespace game {

/// Beauty level 10: the choice between a necklace and a ring. Every visit starts the ring afresh.
class Girl_Jewellery_LEVEL_SCREEN : public Layer {
public:
    Girl_Jewellery_LEVEL_SCREEN();
    static std::shared_ptr<Girl_Jewellery_LEVEL_SCREEN> create() {
        return std::make_shared<Girl_Jewellery_LEVEL_SCREEN>();
    }
};

}  // namespace game
