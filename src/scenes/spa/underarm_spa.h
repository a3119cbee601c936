#pragma once

#include "shell/play_panel.h"

namespace game {

/// Not built yet: it offers only the way back.
class UnderArms : public Layer {
public:
    UnderArms() { add<Setting_Playarea>(0); }
};

}  // namespace game
