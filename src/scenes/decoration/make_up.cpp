/*
 * Describes the make-up scene to the general decoration board as a table of ten slots, with their
 * pictures and lists. The face is put on the stage before the board receives it, and the board
 * then handles taps and what is worn.
 */
#include "scenes/decoration/make_up.h"

#include "shell/play_panel.h"

namespace game {
namespace {

// The order of the slots gives the category numbers used in the picture names, so a new one
// belongs at the end. Only the hairstyle, the eighth, starts filled, with item 4. Lipstick, tiara
// and earrings share z-order 10, where the later one lies on top.
DecorationTable table() {
    return {.currentCategory = MakeUp_MainTool_clicked,
            .lastItem = MakeUp_SubTool_clicked,
            .slots = {{fromCentre(-48, 43), 1},     // Blush.
                      {fromCentre(-52, -15), 10},   // Lipstick.
                      {fromCentre(-51, 140), 3},    // Eye colour.
                      {fromCentre(-41, 346), 10},   // Tiara.
                      {fromCentre(-51, 158), 5},    // Eye shadow.
                      {fromCentre(-53, 153), 6},    // Lashes.
                      {fromCentre(-55, 170), 7},    // Brows.
                      {fromCentre(-25, 54), 8, 4},  // Hairstyle.
                      {fromCentre(-51, -284), 9},   // Top.
                      {fromCentre(-51, -2), 10}},   // Earrings.
            .categoryButton = "GlimmerwoodiaMakeUp_button_%d.png",
            .itemButton = itemPattern("GlimmerwoodiaMakeUp_Panel_Item_%d_%d.png"),
            .slotArt = itemPattern("GlimmerwoodiaMakeUp_Use_Item_%d_%d.png"),
            .lockKey = key::makeUpItem,
            .categoryList = {
                .axis = Axis::Horizontal,
                .position = {0, 82},
                .size = {kWindowSize.x, 300},
                .margin = 150,
                .backdrop = {.picture = "GlimmerwoodiaMakeUp_MainPanel.png", .position = {kCentre.x, 125}}}};
}

}  // namespace

MakeUp::MakeUp() : board_(*this, Create_Character(), table()) {
    Is_Makeup_View = true;
    MakeUp_MainTool_clicked = 1;
    setUpScreen(*this, "GlimmerwoodiaMakeUp_bg.jpg");
    addPlayPanel(*this, Setting_Makeup, {0, 850}, 1000);
    addMoreAndRateButtons(*this, {160, 50}, {280, 50});
    AdmobHelper::SET_GAME_SCREEN_NAME("Glimmerwoodia_MakeUp");
}

// The face has the same z-order as the blush, so it must be on the stage before the slots are for
// the blush to show over it.
Layer& MakeUp::Create_Character() {
    Layer& stage = addCharacterLayer(*this);
    addSprite(stage, "GlimmerwoodiaMakeUp_character.png", fromCentre(-50, 0), 1);
    return stage;
}

}  // namespace game
