#pragma once

#include "shell/play_panel.h"

namespace game {

/// Not built yet: it offers only the way back.
class FaceSpa : public Layer {
public:
    FaceSpa() { add<Setting_Playarea>(0); }
};

}  // namespace game
