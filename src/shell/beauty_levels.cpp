/*
 * Fills a tall scrolling page with two columns of level tiles and puts the home and other-game
 * buttons on the layer itself, so that those stay put while the page moves. A tap on a tile
 * records the level in `Level_no` and adds the loading overlay, which later opens the matching
 * scene.
 */
#include "shell/beauty_levels.h"

#include "engine/scroll_view.h"
#include "shell/loading_overlays.h"
#include "shell/shell_buttons.h"

namespace game {
namespace {

struct Row {
    float y;
    int left, right;
};

// Each level from 1 to 16 must appear exactly once: the table fills `tiles_`, and a level left out
// would keep a null pointer there.
constexpr std::array<Row, 8> kRows{{{1950, 1, 16},
                                    {1700, 2, 3},
                                    {1450, 4, 5},
                                    {1200, 8, 6},
                                    {950, 7, 11},
                                    {700, 10, 9},
                                    {450, 13, 12},
                                    {190, 14, 15}}};
constexpr float kLeftX = 110;
constexpr float kRightX = 620;

// Clears the flags of the decoration scenes whenever this screen is built.
void forgetOpenDecorationScenes() {
    Is_Makeup_View = Is_NailDecoration_View = Is_Dressup_View = Is_GirlShoesDecoration_View = false;
    Is_GirlNeckless_View = Is_GirlRingBoxDecoration_View = Is_GirlRingDecoration_View = false;
}

}  // namespace

LevelScreen::LevelScreen() {
    forgetOpenDecorationScenes();
    addSparkle(*this, 10);
    Node& page = addPage();
    const auto addTile = [&](int level, Vec2 position) {
        tiles_[level - 1] = &addButton(page, numbered("GlimmerwoodiaLevelScreen_Level_%d.png", level),
                                       position, 200, [this, level] { SideItemUse(level); });
        tiles_[level - 1]->setScale(0.8);
    };
    // The first row puts level 1 at (110, 1950) and level 16 at (620, 1950), in the page's own
    // coordinates.
    for (const auto& [y, left, right] : kRows) {
        addTile(left, {kLeftX, y});
        addTile(right, {kRightX, y});
    }
    addHomeButton(*this, {384, 100}, kButtonZ, [this] { Home_clicked(); });
    addOtherGameButton(*this, {384, 550}, [this] { MoreGame_clicked(); });
    startBannerScaling(*this);
}

Node& LevelScreen::addPage() {
    // The view is twice as tall as the window and its content half as tall again, which scrolls the
    // picture exactly from its top to its bottom through the window.
    constexpr Vec2 kPageSize{768, 2048};
    auto& view = add<ScrollView>(0, Axis::Vertical, kPageSize, false);
    // The content is 3072 tall in a view of 2048, which leaves 1024 to scroll.
    view.setContentSize(kPageSize * 1.5);
    addSprite(view.content(), "GlimmerwoodiaLevelScreen_bg.jpg", kPageSize / 2);
    return view.content();
}

void LevelScreen::Home_clicked() {
    goHome(kFade);
}

void LevelScreen::MoreGame_clicked() {
    openOtherGame();
}

void LevelScreen::SideItemUse(int level) {
    // Set first, since the overlay added below looks its scene up by this number.
    Level_no = level;
    playEffect("tap_sound.mp3");
    pulse(*tiles_[level - 1]);
    addChild(Play_Area_Enter_Loading::create(), kOverlayZ);
}

}  // namespace game
