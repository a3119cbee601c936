#pragma once

#include "shell/play_panel.h"

namespace game {

/// Not built yet: it offers only the way back.
class Animal_DressUp_View : public Layer {
public:
    Animal_DressUp_View() { add<Setting_Playarea>(0); }
};

}  // namespace game
