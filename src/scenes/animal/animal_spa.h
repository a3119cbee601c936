#pragma once

#include "shell/play_panel.h"

namespace game {

/// Not built yet: it offers only the way back.
class Animal_Spa_View : public Layer {
public:
    Animal_Spa_View() { add<Setting_Playarea>(0); }
};

}  // namespace game
