/*
 * Lays the animals' pages side by side on one strip and slides it by whole window widths. `page_`
 * counts from 0 and `Char_No` from 1; the arrows change both together. A tap on an open tile
 * stores `Level_no` and adds the loading overlay, which reads these globals to find the scene to
 * enter.
 */
#include "shell/animal_levels.h"

#include "shell/loading_overlays.h"

namespace game {
namespace {

constexpr const char* kArrow = "Animal_Level_Previous.png";
constexpr Vec2 kAnimalOnPage{329, 600};

bool isOpen(int animal, int level) {
    return store().getBool(key::animalLevelOpen(animal, level));
}

}  // namespace

Level_Screen::Level_Screen()
    : strip_(add<Layer>(50)),
      next_(addButton(*this, kArrow, {455, 230}, kButtonZ, [this] { next_clicked(); })),
      previous_(addButton(*this, kArrow, {201, 230}, kButtonZ, [this] { previous_clicked(); })) {
    if (Char_No == 0) Char_No = 1;
    setUpWideScreen(*this, "Animal_LevelScreen_BG.jpg", markLockLevel);
    // Both arrows share one picture; the negative scale turns this one round to point the other
    // way.
    next_.setScale(-1);
    for (int animal = 1; animal <= kAnimals; ++animal) addPage(animal);
    // The game never sets another number, but should it, the strip stays on the first page.
    if (isAnimal(Char_No)) turnTo(Char_No - 1);
    showArrows();
    addHomeButton(*this, {100.3, 964}, 500, [this] { home_clicked(); });
    onTouch({.ended = [this](const Touch& touch) { openLevelAt(touch.point); }});
    AdmobHelper::SET_GAME_ANALITICS_METHOD("Critter_Haven_LevelScreen");
}

void Level_Screen::addPage(int animal) {
    // Animal 3, for example, stands two window widths to the right of animal 1.
    const Vec2 place = kAnimalOnPage + Vec2{kWindowSize.x * static_cast<float>(animal - 1), 0};
    addSprite(strip_, numbered("Animal_%d_LevelScreen.png", animal), place);
    for (int level = 1; level <= kAnimalLevels; ++level) {
        const char* pattern =
            isOpen(animal, level) ? "Animal_Level_%d_Enable.png" : "Animal_Level_%d_Disable.png";
        // Level 1 sits 300 above the animal's centre, level 2 level with it and level 3 300 below.
        Sprite& tile = addSprite(strip_, numbered(pattern, level),
                                 place + Vec2{320, 300 * static_cast<float>(2 - level)});
        tile.setScale(0.8);
        levels_[animal - 1][level - 1] = &tile;
    }
}

// Does no range check of its own: it counts on showArrows having hidden the arrow that would lead
// off the strip.
void Level_Screen::turnPage(int pages) {
    playEffect("tap_sound.mp3");
    turnTo(page_ + pages);
    Char_No = page_ + 1;
    showArrows();
}

void Level_Screen::turnTo(int page) {
    // The distance is relative to the old `page_`, which must therefore be updated afterwards.
    // From page 0 to page 3 the strip moves three widths left.
    strip_.run(moveBy(0.5, {-kWindowSize.x * static_cast<float>(page - page_), 0}, Ease::BackInOut));
    page_ = page;
}

void Level_Screen::showArrows() {
    previous_.setVisible(page_ > 0);
    next_.setVisible(page_ < kAnimals - 1);
}

void Level_Screen::openLevelAt(Vec2 point) {
    // Only the tiles of the page turned to count: while the strip slides, a neighbour's are in view as well.
    for (int level = 1; level <= kAnimalLevels; ++level) {
        if (!isOpen(page_ + 1, level) || !levels_[page_][level - 1]->covers(point)) continue;
        // Must be set before the overlay is added, as the overlay picks its scene by it.
        Level_no = level;
        playEffect("tap_sound.mp3");
        addChild(Play_Area_Enter_Loading::create(), kOverlayZ);
        return;
    }
}

}  // namespace game
