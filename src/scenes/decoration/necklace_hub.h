#pragma once

#include "app/prelude.h"

namespace game {

/// The choice of one of three necklace designs.
class Girl_NecklessDesign_LEVEL_SCREEN : public Layer {
public:
    Girl_NecklessDesign_LEVEL_SCREEN();
    static std::shared_ptr<Girl_NecklessDesign_LEVEL_SCREEN> create() {
        return std::make_shared<Girl_NecklessDesign_LEVEL_SCREEN>();
    }
};

}  // namespace game
