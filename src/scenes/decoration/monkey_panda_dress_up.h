#pragma once

#include "shell/play_panel.h"

namespace game {

/// Not built yet: it offers only the way back.
class Monkey_Panda_DressUp_View : public Layer {
public:
    Monkey_Panda_DressUp_View() { add<Setting_Playarea>(0); }
};

}  // namespace game
