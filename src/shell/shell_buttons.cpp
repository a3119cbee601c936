/*
 * Gathers the buttons and the setup that several menu screens share. The number drawn for the
 * other game's picture stays in a global, so that a later tap opens the game that was shown.
 */
#include "shell/shell_buttons.h"

namespace game {

void addHomeButton(Layer& screen, Vec2 position, int zOrder, Callback clicked) {
    addButton(screen, "Home_Button.png", position, zOrder, std::move(clicked));
}

void goHome(Transition transition) {
    playEffect("tap_sound.mp3");
    goTo(Screen::Mainscreen, transition);
}

void addOtherGameButton(Layer& screen, Vec2 position, Callback clicked) {
    // The draw of 0 to 2 becomes 1 to 3, the numbers that `openOtherGame` tells apart.
    Rand_MoreGame_No = randomBelow(3) + 1;
    addButton(screen, numbered("MoreGame_%d.png", Rand_MoreGame_No), position, kButtonZ, std::move(clicked));
}

void openOtherGame() {
    playEffect("click.mp3");
    if (Rand_MoreGame_No == 1) AdmobHelper::game1_link();
    if (Rand_MoreGame_No == 2) AdmobHelper::game2_link();
    if (Rand_MoreGame_No == 3) AdmobHelper::game3_link();
}

void setUpWideScreen(Layer& screen, const std::string& background, Callback firstFrame) {
    addBackground(screen, background).setPosition(fromCentre(25, 0)).setScale({1.2, 1});
    addSparkle(screen);
    // Even a delay of 0 puts the callback off until the screen's constructor is done.
    screen.after(0, std::move(firstFrame));
}

void markLockLevel() {
    save(key::kUnusedLockLevel, 2);
}

}  // namespace game
