#pragma once

#include "app/prelude.h"
#include "app/screen.h"

namespace game {

/// Beauty level 4: two cards, which lead to the leg spa and to the foot care.
class Girl_LegSpa_LEVEL_SCREEN : public Layer {
public:
    Girl_LegSpa_LEVEL_SCREEN();
    static std::shared_ptr<Scene> createScene() {
        return sceneHolding<Girl_LegSpa_LEVEL_SCREEN>("Girl_LegSpa_LEVEL_SCREEN");
    }
};

}  // namespace game
