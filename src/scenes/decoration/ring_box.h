#pragma once

#include "shell/play_panel.h"

namespace game {

/// Not built yet: it offers only the way back.
class Girl_RingBoxDecoration : public Layer {
public:
    Girl_RingBoxDecoration() { add<Setting_Playarea>(0); }
};

}  // namespace game
