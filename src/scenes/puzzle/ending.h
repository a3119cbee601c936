#pragma once

#include "common/celebration.h"
#include "shell/play_panel.h"

namespace game {

/// Buttons that still work once the level is over: above the veil that the ending lays on the screen.
inline constexpr int kAboveTheVeilZ = kEffectZ + 1;

/// How the puzzle and both rooms end: a second to admire the work, then the completion view.
inline void completeAfterASecond(Layer& screen, const PanelGlobal& panel) {
    screen.after(1, [&screen, panel] { ComleteView(screen, [panel] { pressSettings(panel); }); });
}

}  // namespace game
