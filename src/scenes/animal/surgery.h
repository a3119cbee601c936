#pragma once

#include "shell/play_panel.h"

namespace game {

/// Not built yet: it offers only the way back.
class Surgery_View : public Layer {
public:
    Surgery_View() { add<Setting_Playarea>(0); }
};

}  // namespace game
