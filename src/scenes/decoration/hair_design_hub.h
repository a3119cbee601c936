#pragma once

#include "app/prelude.h"

namespace game {

/// Beauty level 16 begins here, with a card for each of the four hairstyles.
class Girl_HairDesign_LEVEL_SCREEN : public Layer {
public:
    Girl_HairDesign_LEVEL_SCREEN();
    static std::shared_ptr<Girl_HairDesign_LEVEL_SCREEN> create() {
        return std::make_shared<Girl_HairDesign_LEVEL_SCREEN>();
    }
};

}  // namespace game
