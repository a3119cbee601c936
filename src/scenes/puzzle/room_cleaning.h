#pragma once

#include "shell/play_panel.h"

namespace game {

/// Not built yet: it offers only the way back.
class Room_Cleaning : public Layer {
public:
    Room_Cleaning() { add<Setting_Playarea>(0); }
};

}  // namespace game
