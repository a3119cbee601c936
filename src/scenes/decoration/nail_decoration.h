#pragma once

#include "shell/play_panel.h"

namespace game {

/// Not built yet: it offers only the way back.
class NailDecoration : public Layer {
public:
    NailDecoration() { add<Setting_Playarea>(0); }
};

}  // namespace game
