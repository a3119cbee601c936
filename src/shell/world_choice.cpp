/*
 * Offers the two worlds and remembers the choice in globals, which other screens read. A tap on a
 * picture sets the numbers, cheers at the picture and wipes to the screen of that world.
 */
#include "shell/world_choice.h"

#include "common/celebration.h"
#include "shell/shell_buttons.h"

namespace game {
namespace {

constexpr int kAnimalWorld = 1;
constexpr int kBeautyWorld = 2;
constexpr int kWorldZ = 50;

Sprite& addWorld(Layer& screen, int world, Vec2 position) {
    return addSprite(screen, numbered("GlimmerwoodiaGirl_Main_Level_%d.png", world), position, kWorldZ);
}

}  // namespace

Main_Level_Screen::Main_Level_Screen() {
    Animal_View_OPEN = false;
    setUpWideScreen(*this, "MainScreen_BG_I_Pad_Size.jpg", [this] { lockopen(); });
    const Sprite& animals = addWorld(*this, kAnimalWorld, fromCentre(0, 200));
    const Sprite& beauty = addWorld(*this, kBeautyWorld, fromCentre(0, -200));
    addHomeButton(*this, {100.3, 924}, 500, [this] { home_clicked(); });

    // Both references stay valid because the sprites are children of the screen that handles the
    // touch.
    onTouch({.began = [this, &animals, &beauty](const Touch& touch) {
        if (animals.covers(touch.point)) {
            enterWorld(kAnimalWorld, animals);
        } else if (beauty.covers(touch.point)) {
            enterWorld(kBeautyWorld, beauty);
        }
    }});
}

void Main_Level_Screen::enterWorld(int world, const Sprite& picture) {
    // The level number starts out equal to the world's, for example 2 and 2 for beauty.
    MainLevelNo = Level_no = world;
    // Set before `goTo`, which picks the next screen by it.
    Animal_View_OPEN = world == kAnimalWorld;
    partice(picture.position());
    goTo(Animal_View_OPEN ? Screen::Level_Screen : Screen::LevelScreen, kWipe);
}

void Main_Level_Screen::home_clicked() {
    goHome(kWipe);
}

void Main_Level_Screen::lockopen() {
    markLockLevel();
}

void Main_Level_Screen::partice(Vec2 point) {
    // The qualifier is needed, as the member of the same name hides the free function.
    game::partice(*this, point);
}

}  // namespace game
