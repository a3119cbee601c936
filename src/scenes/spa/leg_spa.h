#pragma once

#include "shell/play_panel.h"

namespace game {

/// Not built yet: it offers only the way back.
class LegSpa : public Layer {
public:
    LegSpa() { add<Setting_Playarea>(0); }
};

}  // namespace game
