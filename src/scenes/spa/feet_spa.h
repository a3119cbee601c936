#pragma once

#include "shell/play_panel.h"

namespace game {

/// Not built yet: it offers only the way back.
class FeetSpa : public Layer {
public:
    FeetSpa() { add<Setting_Playarea>(0); }
};

}  // namespace game
