/*
 * Sets up a board that dresses one shoe through five slots, over a leg and a plain shoe that are
 * fixed on the stage. The slots are independent except for shoe, pattern and lace: after each
 * pick, takeOffWhatClashesWith hides what cannot stay beside the new item.
 */
#include "scenes/decoration/shoe_decoration.h"

#include "scenes/decoration/trays.h"
#include "shell/play_panel.h"

namespace game {
namespace {

// Numbered in the order of the slots in table(), so a new category needs its slot at the matching
// position.
enum Category { Shoe = 1, Pattern, Lace, Trim, Ornament };

constexpr const char* kWornPicture = "GlimmerwoodiaGirl_ShoesDecoration_Use_Item_%d_%d.png";
/// Never comes off, so that there is always something to decorate. Every other shoe covers it.
constexpr int kPlainShoe = 8;
// One above the leg and the plain shoe, which are at 1, so that chosen items are drawn over them.
constexpr int kSlotZ = 2;
constexpr int kMenuZ = 1000;

}  // namespace

Girl_ShoesDecoration::Girl_ShoesDecoration() {
    Is_GirlShoesDecoration_View = true;
    Girl_ShoesDecoration_MainTool_clicked = Shoe;

    setUpScreen(*this, "GlimmerwoodiaGirl_ShoesDecoration_Bg.jpg");
    addPlayPanel(*this, Setting_Girl_ShoesDecoration, {0, 850}, kMenuZ);
    board_.emplace(*this, Create_Character(), table());
    addMoreAndRateButtons(*this, {600, 970}, {700, 970});
    AdmobHelper::SET_GAME_SCREEN_NAME("Glimmerwoodia_Girl_ShoesDecoration");
}

Layer& Girl_ShoesDecoration::Create_Character() {
    Layer& stage = addCharacterLayer(*this);
    addSprite(stage, "GlimmerwoodiaGirl_ShoesDecoration_Leg.png", fromCentre(-48, 196), 1);
    addSprite(stage, numbered(kWornPicture, Shoe, kPlainShoe), fromCentre(-69, 97), 1);
    return stage;
}

DecorationTable Girl_ShoesDecoration::table() {
    return {
        .currentCategory = Girl_ShoesDecoration_MainTool_clicked,
        .lastItem = Girl_ShoesDecoration_SubTool_clicked,
        .slots = {{fromCentre(-71, 97), kSlotZ},
                  {fromCentre(-69, 97), kSlotZ},
                  {fromCentre(-69, 97), kSlotZ},
                  {fromCentre(-68, 59), kSlotZ},
                  {fromCentre(-66, 139), kSlotZ}},
        .categoryButton = "GlimmerwoodiaGirl_ShoesDecoration_Button_%d.png",
        .itemButton = itemPattern("GlimmerwoodiaGirl_ShoesDecoration_Panel_Item_%d_%d.png"),
        .slotArt = itemPattern(kWornPicture),
        .lockKey = key::shoeItem,
        .hasLock = lockedIfEven,
        .categoryList = bottomTray(80, kMenuZ),
        .itemList = rightTray(650),
        .categoriesShrinkForBanner = true,
        .flyingCopy = false,
        .applied = [this](int category, int) { takeOffWhatClashesWith(category); },
    };
}

void Girl_ShoesDecoration::takeOffWhatClashesWith(int category) {
    // A new shoe starts plain, and has room for a pattern or for lace but not for both.
    if (category == Shoe || category == Lace) board_->slot(Pattern).setVisible(false);
    // Picking Lace fails this test and so keeps the lace just put on, after the pattern was hidden
    // above; picking Shoe hides both. Trim and ornament stay on in every case.
    if (category == Shoe || category == Pattern) board_->slot(Lace).setVisible(false);
}

}  // namespace game
