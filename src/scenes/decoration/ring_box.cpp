/*
 * Stands the ring from the earlier stages on a stage and lets a board dress the box around it. The
 * ring is drawn once from the stored choices and has no slot on the board, so picking items leaves
 * it alone. box_ follows the box on show: changeBox updates it, and slotPicture uses it to find a
 * print of the right shape.
 */
#include "scenes/decoration/ring_box.h"

#include "scenes/decoration/jewellery.h"

namespace game {
namespace {

enum Category { Box = 1, Ribbon, Topper, Print };

// Used both for the Box slot's starting picture and for box_. The two have to agree, or the first
// print would be cut for another box.
constexpr int kFirstBox = 4;

void addFinishedRing(Layer& stage) {
    // Pointers let the loop put defaults into the stored choices themselves, before their numbers
    // go into picture names.
    for (int* choice : {&Girl_RingChoose_No, &Girl_RingDecoration_MainDiamond_No,
                        &Girl_RingDecoration_SubDiamond_No, &Girl_RingDecoration_RingColor_No}) {
        defaultToFirst(*choice);
    }
    addSprite(stage, ringPicture(), fromCentre(0, 119), 2);
    addSprite(stage, ringPartPicture(RingColor, Girl_RingDecoration_RingColor_No), fromCentre(0, 119), 2);
    addSprite(stage, ringPartPicture(SubDiamond, Girl_RingDecoration_SubDiamond_No), fromCentre(0, 149), 2);
    addSprite(stage, ringPartPicture(MainDiamond, Girl_RingDecoration_MainDiamond_No), fromCentre(0, 169), 3);
}

// In box 4, print 2 gives "Use_Item_4_4_2.png" (category, box, item), while ribbon 2 gives
// "Use_Item_2_2.png" whatever the box.
std::string slotPicture(int box, int category, int item) {
    return category == Print
               ? numbered("GlimmerwoodiaGirl_RingBoxDecoration_Use_Item_%d_%d_%d.png", category, box, item)
               : numbered("GlimmerwoodiaGirl_RingBoxDecoration_Use_Item_%d_%d.png", category, item);
}

}  // namespace

Girl_RingBoxDecoration::Girl_RingBoxDecoration() : box_(kFirstBox) {
    Is_GirlRingBoxDecoration_View = true;
    Girl_RingBoxDecoration_MainTool_clicked = 1;
    setUpRingStage(*this, Setting_Girl_RingBoxDecoration, "GlimmerwoodiaGirl_RingDecoration_Bg.jpg");
    addSparkle(*this);

    board_.emplace(*this, Create_Character(), table());
    AdmobHelper::SET_GAME_SCREEN_NAME("Glimmerwoodia_Girl_RingBoxDecoration");
}

Layer& Girl_RingBoxDecoration::Create_Character() {
    Layer& stage = addCharacterLayer(*this);
    addFinishedRing(stage);
    return stage;
}

DecorationTable Girl_RingBoxDecoration::table() {
    return {
        .currentCategory = Girl_RingBoxDecoration_MainTool_clicked,
        .lastItem = Girl_RingBoxDecoration_SubTool_clicked,
        .slots = {{fromCentre(0, 172), 1, kFirstBox},
                  {fromCentre(0, 202), 2},
                  {fromCentre(0, 403), 2},
                  {fromCentre(0, 170), 1}},
        .items = 4,
        .categoryButton = "GlimmerwoodiaGirl_RingBoxDecoration_Button_%d.png",
        .itemButton = itemPattern("GlimmerwoodiaGirl_RingBoxDecoration_Panel_Item_%d_%d.png"),
        .slotArt = [this](int category, int item) { return slotPicture(box_, category, item); },
        .lockKey = key::ringBoxItem,
        .hasLock = lockedIfEven,
        .categoryList = bottomTray(50, 1000),
        .itemList = rightTray(640),
        .categoriesShrinkForBanner = true,
        .flyingCopy = false,
        .applied =
            [this](int category, int item) {
                if (category == Box) changeBox(item);
            },
    };
}

void Girl_RingBoxDecoration::changeBox(int box) {
    box_ = box;
    // A print on show was drawn for the previous box and would not fit the new one.
    board_->slot(Print).setVisible(false);
}

}  // namespace game
