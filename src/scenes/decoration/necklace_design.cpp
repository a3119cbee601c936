/*
 * Builds a decoration board for one of three necklace designs, whose number chooses the hanging
 * places, the pictures and the lock keys. The constructor settles Girl_NecklessDesign_Level_No
 * before tableFor reads it, and Create_Character supplies the stage that the board decorates.
 */
#include "scenes/decoration/necklace_design.h"

#include "scenes/decoration/jewellery.h"

namespace game {
namespace {

/// For each design, where its chain, beads, pendant and accents hang.
constexpr std::array<std::array<Vec2, 4>, 3> kPlaces{{
    {fromCentre(99, 154), fromCentre(97, 139), fromCentre(113, -54), fromCentre(97, 131)},
    {fromCentre(97, 120), fromCentre(99, 105), fromCentre(110, -43), fromCentre(103, 175)},
    {fromCentre(98, 124), fromCentre(101, 112), fromCentre(106, -43), fromCentre(105, 88)},
}};

constexpr DecorationList kLeftTray{
    .axis = Axis::Vertical,
    .position = {20, 312},
    .size = {120, 500},
    .margin = 30,
    .zOrder = 12,
    .backdrop = {.picture = kTrayPicture, .position = {70, 562}, .scale = {0.8, 1}, .zOrder = 12}};

/// A number that is no design's hangs nothing where it can be seen.
std::array<Vec2, 4> placesOf(int design) {
    constexpr Vec2 kParked{150000, 150000};
    // Designs count from 1 and the array from 0: design 3 reads kPlaces[2], while 0 or 4 gets the
    // parked places instead of an index out of range.
    if (design < 1 || design > std::ssize(kPlaces)) return {kParked, kParked, kParked, kParked};
    return kPlaces[design - 1];
}

// The design goes into the slot picture's name first, and the part with the other two %d is added
// afterwards, so that they are left for category and item: design 2 gives
// "_Level_2_Use_Item_%d_%d.png". The lock key's function holds its own copy of the design, since
// it is used after this one has returned.
DecorationTable tableFor(int design) {
    const auto [chain, beads, pendant, accents] = placesOf(design);
    return {
        .currentCategory = Girl_NecklessDesign_MainTool_clicked,
        .lastItem = Girl_NecklessDesign_SubTool_clicked,
        .slots = {{chain, 1}, {beads, 2}, {pendant, 3}, {accents, 4}},
        .items = 6,
        .categoryButton = "GlimmerwoodiaGirl_NecklessDesign_Button_%d.png",
        .itemButton = itemPattern("GlimmerwoodiaGirl_NecklessDesign_Panel_Item_%d_%d.png"),
        .slotArt = itemPattern(numbered("GlimmerwoodiaGirl_NecklessDesign_Level_%d", design) +
                               "_Use_Item_%d_%d.png"),
        .lockKey = [design](int category, int item) { return key::necklaceItem(design, category, item); },
        .hasLock = lockedIfEven,
        .categoryList = kLeftTray,
        .itemList = bottomTray(50, 10),
        .itemsRollPast = false,
    };
}

}  // namespace

Girl_NecklessDesign::Girl_NecklessDesign() {
    Is_GirlNeckless_View = true;
    IS_Neckless_Design = true;
    Girl_NecklessDesign_MainTool_clicked = 1;
    defaultToFirst(Girl_NecklessDesign_Level_No);

    addBackground(*this, "GlimmerwoodiaGirl_NecklessDesign_Bg.jpg");
    addSparkle(*this, 0, {512, 384});
    startBannerScaling(*this);
    addWorkshopButtons(*this, Setting_Girl_NecklessDesign);
    board_.emplace(*this, Create_Character(), tableFor(Girl_NecklessDesign_Level_No));
    AdmobHelper::SET_GAME_SCREEN_NAME("Glimmerwoodia_Girl_NecklessDesign");
}

Layer& Girl_NecklessDesign::Create_Character() {
    // The bust is in the background; the stage holds only what is hung on it.
    Layer& stage = addCharacterLayer(*this);
    // Shrinks everything that is hung on the bust together, so the places in kPlaces are in
    // unscaled terms.
    stage.setScale(0.9);
    return stage;
}

}  // namespace game
