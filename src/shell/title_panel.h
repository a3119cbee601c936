#pragma once

#include "shell/fan_menu.h"

namespace game {

/// The title screen's column of buttons: both sound switches, more games and sharing.
class Baby_setting_panel : public Layer {
public:
    enum Tag { Settings = 1, Effects, Music, MoreGames, Share };

    Baby_setting_panel();
    static std::shared_ptr<Baby_setting_panel> create() { return std::make_shared<Baby_setting_panel>(); }

    void panel_clicked(int tag);

private:
    void panel_enable();

    FanMenu menu_;
};

}  // namespace game
