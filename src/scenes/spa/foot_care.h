#pragma once

#include "shell/play_panel.h"

namespace game {

/// Not built yet: it offers only the way back.
class FootSpa : public Layer {
public:
    FootSpa() { add<Setting_Playarea>(0); }
};

}  // namespace game
