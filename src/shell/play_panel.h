#pragma once

#include "shell/fan_menu.h"

namespace game {

/// The menu in a corner of every level and hub: the way out, the music switch, more games and sharing.
class Setting_Playarea : public Layer {
public:
    enum Tag { Settings = 1, Menu, Music, MoreGames, Share };

    Setting_Playarea();
    static std::shared_ptr<Setting_Playarea> create() { return std::make_shared<Setting_Playarea>(); }

    /// A press, whether by a finger or by a level that has been finished.
    void panel_clicked(int tag);
    bool Is_Panel_Open() const { return menu_.isOpen(); }

private:
    void panel_enable();
    void goto_levelScreen();

    FanMenu menu_;
};

/// Gives a screen its panel and keeps it in `global`. The buttons stand at `position` + (100, 100).
Setting_Playarea& addPlayPanel(Layer& screen, PanelGlobal& global, Vec2 position, int zOrder);

/// Presses the settings button, which opens a folded panel and folds an open one.
void pressSettings(const PanelGlobal& global);
/// Presses it only if the panel is folded.
void openPanel(const PanelGlobal& global);

}  // namespace game
