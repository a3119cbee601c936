/*
 * Runs the title screen's fan of buttons. A press rests the menu, sounds the tap and is then
 * sorted by its tag; the two switches save their state, change their picture and take effect at
 * once.
 */
#include "shell/title_panel.h"

namespace game {
namespace {

std::string effectsPicture() {
    return areEffectsOn() ? "VFX-On.png" : "VFX-Off.png";
}

void toggleEffects(Button& button) {
    // Saved first, because `effectsPicture` and `applyEffectsSwitch` below have to work from the
    // new state.
    save(key::kEffectsOn, !areEffectsOn());
    button.setPicture(effectsPicture());
    applyEffectsSwitch();
    playEffect("tap_sound.mp3");
}

void wobble(Button& button) {
    // The sizes are absolute and end at 1, so the button is back to normal after 0.8 seconds.
    button.run(sequence(scaleTo(0.3, 0.5), scaleTo(0.3, 1.2), scaleTo(0.2, 1)));
}

}  // namespace

Baby_setting_panel::Baby_setting_panel()
    : menu_(*this, {"Setting-Button.png", effectsPicture(), musicPicture(), "More.png", "Share-Button.png"},
            [this](int tag) { panel_clicked(tag); }) {
    // Building the panel also brings the sound into line with the saved switches.
    applyEffectsSwitch();
    applyMusicSwitch();
}

void Baby_setting_panel::panel_clicked(int tag) {
    menu_.restForASecond([this] { panel_enable(); });
    playEffect("tap_sound.mp3");
    Button& button = menu_.button(tag);
    switch (static_cast<Tag>(tag)) {
        case Settings: menu_.toggle(PanelDirection::Up); break;
        case Effects:
            wobble(button);
            toggleEffects(button);
            break;
        case Music:
            wobble(button);
            toggleMusic(button);
            break;
        case MoreGames:
            wobble(button);
            AdmobHelper::moreGames();
            break;
        case Share:
            playEffect("Tap.mp3");
            button.run(sequence(scaleTo(0.2, 0.5), scaleTo(0.2, 1)));
            AdmobHelper::shareApp();
            break;
    }
}

void Baby_setting_panel::panel_enable() {
    menu_.setEnabled(true);
}

}  // namespace game
