#pragma once

#include "shell/play_panel.h"

namespace game {

/// Not built yet: it offers only the way back.
class MakeUp : public Layer {
public:
    MakeUp() { add<Setting_Playarea>(0); }
};

}  // namespace game
