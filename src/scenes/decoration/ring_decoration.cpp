/*
 * Lets a board set stones and a colour on the chosen ring. The base ring is a plain sprite on the
 * stage, and the table lays three slots over it. Each applied item comes back through remember,
 * which stores its number for the ring box scene to draw and counts it towards the next stage.
 */
#include "scenes/decoration/ring_decoration.h"

#include "scenes/decoration/jewellery.h"

namespace game {
namespace {

// Shared by the ring and its colour slot, whose pictures have to coincide.
constexpr Vec2 kRingPlace = fromCentre(0, 10);
constexpr int kChangesToFinish = 3;

}  // namespace

Girl_RingDecoration::Girl_RingDecoration() {
    Is_GirlRingDecoration_View = true;
    Girl_RingDecoration_MainTool_clicked = 1;
    defaultToFirst(Girl_RingChoose_No);
    setUpRingStage(*this, Setting_Girl_RingDecoration, "GlimmerwoodiaGirl_RingDecoration_Bg.jpg");
    addSparkle(*this);

    board_.emplace(*this, Create_Character(), table());
    AdmobHelper::SET_GAME_SCREEN_NAME("Glimmerwoodia_Girl_RingDecoration");
}

Layer& Girl_RingDecoration::Create_Character() {
    Layer& stage = addCharacterLayer(*this);
    addSprite(stage, ringPicture(), kRingPlace, 1);
    return stage;
}

DecorationTable Girl_RingDecoration::table() {
    return {
        .currentCategory = Girl_RingDecoration_MainTool_clicked,
        .lastItem = Girl_RingDecoration_SubTool_clicked,
        // The colour starts as a mere gleam, which suits either ring.
        .slots = {{fromCentre(0, 60), 3},
                  {fromCentre(0, 32), 2},
                  {.position = kRingPlace,
                   .zOrder = 1,
                   .startPicture = "GlimmerwoodiaGirl_RingDecoration_Use_Item_3_5.png"}},
        .items = 6,
        .categoryButton = "GlimmerwoodiaGirl_RingDecoration_Button_%d.png",
        .itemButton = itemPattern("GlimmerwoodiaGirl_RingDecoration_Panel_Item_%d_%d.png"),
        .slotArt = ringPartPicture,
        .lockKey = key::ringItem,
        .hasLock = lockedIfEven,
        .categoryList = bottomTray(135, 1000),
        .itemList = rightTray(630),
        .categoriesShrinkForBanner = true,
        .applied = [this](int category, int item) { remember(category, item); },
    };
}

void Girl_RingDecoration::remember(int category, int item) {
    // Listed in the order of the categories: category 3, item 5 is stored in
    // Girl_RingDecoration_RingColor_No.
    constexpr std::array kChoices{&Girl_RingDecoration_MainDiamond_No, &Girl_RingDecoration_SubDiamond_No,
                                  &Girl_RingDecoration_RingColor_No};
    *kChoices[category - 1] = item;
    // Three picks in one category are enough. A fourth just stores the same stage again, and the
    // count starts from 0 whenever the screen is made anew.
    if (++changes_ >= kChangesToFinish) Girl_RingMakerView_Level_No = DecorateBox;
}

}  // namespace game
