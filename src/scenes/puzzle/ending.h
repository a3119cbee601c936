#pragma once

#include "common/celebration.h"
#include "shell/play_panel.h"

namespace game {

/// How the puzzle and both rooms end: a second to admire the work, then the completion view.
inline void completeAfterASecond(Layer& screen, const PanelGlobal& panel) {
    screen.after(1, [&screen, panel] { ComleteView(screen, [panel] { pressSettings(panel); }); });
}

}  // namespace game
