#pragma once

#include "shell/play_panel.h"

namespace game {

/// Not built yet: it offers only the way back.
class Girl_HairDesign_LEVEL_SCREEN : public Layer {
public:
    Girl_HairDesign_LEVEL_SCREEN() { add<Setting_Playarea>(0); }
};

}  // namespace game
