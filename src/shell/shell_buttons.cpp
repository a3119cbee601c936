#include "shell/shell_buttons.h"

namespace game {
namespace {

void MoreGame_clicked() {
    playEffect("click.mp3");
    if (Rand_MoreGame_No == 1) AdmobHelper::game1_link();
    if (Rand_MoreGame_No == 2) AdmobHelper::game2_link();
    if (Rand_MoreGame_No == 3) AdmobHelper::game3_link();
}

void lockopen() {
    save(key::kUnusedLockLevel, 2);
}

}  // namespace

void addHomeButton(Layer& screen, Vec2 position, int zOrder, Transition transition) {
    addButton(screen, "Home_Button.png", position, zOrder, [transition] {
        playEffect("tap_sound.mp3");
        goTo(Screen::Mainscreen, transition);
    });
}

void addOtherGameButton(Layer& screen, Vec2 position) {
    Rand_MoreGame_No = randomBelow(3) + 1;
    addButton(screen, numbered("MoreGame_%d.png", Rand_MoreGame_No), position, kButtonZ, MoreGame_clicked);
}

void setUpWideScreen(Layer& screen, const std::string& background) {
    addBackground(screen, background).setPosition(fromCentre(25, 0)).setScale({1.2, 1});
    addSparkle(screen);
    screen.after(0, lockopen);
}

}  // namespace game
