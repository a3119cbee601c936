/*
 * Turns the general decoration board into the dress-up scene by handing it a table and a stage.
 * The stage is built first, with the figure on it, and the board then takes both. Choices reach
 * the rest of the game through the two globals that the table refers to.
 */
#include "scenes/decoration/dress_up.h"

#include "shell/play_panel.h"

namespace game {
namespace {

// Higher than every slot's z-order, of which 10 is the highest, so hair and hand stay in front of
// whatever is worn.
constexpr int kOverGarmentsZ = 100;

// A slot's place in the list is its category number and so picks its pictures. Gown and necklace
// share z-order 2, and the necklace shows on top because it comes later.
DecorationTable table() {
    return {.currentCategory = Dressup_MainTool_clicked,
            .lastItem = Dressup_SubTool_clicked,
            .slots = {{fromCentre(21, -77), 2, 1},    // Gown.
                      {fromCentre(-92, 17), 10, 1},   // Bag.
                      {fromCentre(-13, 257), 2, 1},   // Necklace.
                      {fromCentre(57, -350), 1, 1}},  // Shoes.
            .categoryButton = "GlimmerwoodiaDressUp_button_%d.png",
            .itemButton = itemPattern("GlimmerwoodiaDressUp_Panel_Item_%d_%d.png"),
            .slotArt = itemPattern("GlimmerwoodiaDressUp_Use_Item_%d_%d.png"),
            .lockKey = key::dressUpItem,
            .categoryList = {
                .axis = Axis::Horizontal, .position = {0, -8}, .size = {kWindowSize.x, 200}, .margin = 50}};
}

}  // namespace

DresssUp::DresssUp() : board_(*this, Create_Character(), table()) {
    Is_Dressup_View = true;
    Dressup_MainTool_clicked = 1;
    setUpScreen(*this, "GlimmerwoodiaDressUp_bg_DressUp.jpg");
    addPlayPanel(*this, Setting_Dressup, {0, 850}, 1000);
    addMoreAndRateButtons(*this, {60, 350}, {60, 230});
    AdmobHelper::SET_GAME_SCREEN_NAME("Glimmerwoodia_DresssUp");
}

Layer& DresssUp::Create_Character() {
    Layer& stage = addCharacterLayer(*this);
    stage.setPosition({0, 50}).setScale(0.95);
    addSprite(stage, "GlimmerwoodiaDressUp_char_makeup.png", fromCentre(-8, 12), 1);
    addSprite(stage, "GlimmerwoodiaDressUp_char_Hair.png", {379, 841}, kOverGarmentsZ);
    addSprite(stage, "GlimmerwoodiaDressUp_hand.png", {372, 630}, kOverGarmentsZ);
    return stage;
}

}  // namespace game
