/*
 * Answers presses on the fan of buttons that levels and hubs carry. A press comes in by tag, from
 * a finger or from game code, and either folds the menu, flips a switch, calls the host or starts
 * the way out. Screens keep the panel through a weak global, so the helpers at the end do nothing
 * once it is gone.
 */
#include "shell/play_panel.h"

#include "shell/loading_overlays.h"

namespace game {
namespace {

void squeeze(Button& button, float scale, float seconds) {
    button.run(sequence(scaleTo(seconds, scale), scaleTo(seconds, 1)));
}

}  // namespace

Setting_Playarea::Setting_Playarea()
    : menu_(*this, {"Setting-Button.png", "Menu-Button.png", musicPicture(), "More.png", "Share-Button.png"},
            [this](int tag) { panel_clicked(tag); }) {
    // Building a panel sets the direction to Right. It is read at the press, so a screen can
    // choose another one afterwards.
    setting_panel_open_mode = PanelDirection::Right;
    applyMusicSwitch();
}

void Setting_Playarea::panel_clicked(int tag) {
    menu_.restForASecond([this] { panel_enable(); });
    playEffect("Tap.mp3");
    Button& button = menu_.button(tag);
    switch (static_cast<Tag>(tag)) {
        case Settings: menu_.toggle(setting_panel_open_mode); break;
        case Menu:
            squeeze(button, 0.9, 0.2);
            // The squeeze lasts 2 × 0.2 seconds, so it is over before the overlay comes.
            after(1, [this] { goto_levelScreen(); });
            break;
        case Music:
            squeeze(button, 0.9, 0.2);
            toggleMusic(button);
            break;
        case MoreGames:
            squeeze(button, 0.5, 0.3);
            AdmobHelper::moreGames();
            break;
        case Share:
            squeeze(button, 0.5, 0.2);
            AdmobHelper::shareApp();
            break;
    }
}

void Setting_Playarea::panel_enable() {
    menu_.setEnabled(true);
}

void Setting_Playarea::goto_levelScreen() {
    AdmobHelper::Hide_RectAngleBannerAd();
    // The overlay goes to the parent to cover the whole screen, so the panel must have been added
    // to one.
    parent()->addChild(PlayArea_Exit_Loading::create(), kOverlayZ);
}

Setting_Playarea& addPlayPanel(Layer& screen, PanelGlobal& global, Vec2 position, int zOrder) {
    auto& panel = screen.addChild(Setting_Playarea::create(), zOrder);
    panel.setPosition(position);
    global = weak(panel);
    return panel;
}

void pressSettings(const PanelGlobal& global) {
    if (const auto panel = global.lock()) panel->panel_clicked(Setting_Playarea::Settings);
}

void openPanel(const PanelGlobal& global) {
    if (const auto panel = global.lock(); panel && !panel->Is_Panel_Open()) pressSettings(global);
}

}  // namespace game
