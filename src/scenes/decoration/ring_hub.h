#pragma once

#include "app/prelude.h"

namespace game {

/// The four stages of making a ring. Only the stage that is next can be opened.
class Girl_Ring_Maker_LEVEL_SCREEN : public Layer {
public:
    Girl_Ring_Maker_LEVEL_SCREEN();
    static std::shared_ptr<Girl_Ring_Maker_LEVEL_SCREEN> create() {
        return std::make_shared<Girl_Ring_Maker_LEVEL_SCREEN>();
    }
};

}  // namespace game
