/*
 * Lays out four cards, each of which stores its design's number in a global and opens the
 * hairdressing screen.
 */
#include "scenes/decoration/hair_design_hub.h"

#include "common/hub_cards.h"
#include "common/screen_setup.h"
#include "shell/play_panel.h"

namespace game {
namespace {

/// Unlike other hubs' cards, these are in their places from the start.
HubCard cardFor(int design, Vec2 place) {
    return {numbered("GlimmerwoodiaGirl_HairDesign_Level_Hair_%d.png", design), place, place, 0, [design] {
                // Must come before the change of screen, because Girl_HairDesign reads the number
                // once, while it is being constructed.
                Girl_HairDesign_Level_No = design;
                goTo(Screen::Girl_HairDesign, kFade);
            }};
}

}  // namespace

Girl_HairDesign_LEVEL_SCREEN::Girl_HairDesign_LEVEL_SCREEN() {
    // Clears the flag that the hairdressing screen sets, so coming back here ends that state.
    IS_Hair_Design = false;
    addPlayPanel(*this, Girl_HairDesign_LEVEL_SCREEN_setting, {5, 0}, kOverlayZ);
    setUpScreen(*this, "GlimmerwoodiaGirl_HairDesign_LEVEL_SCREEN_Bg.jpg");
    addHubCards(*this, {cardFor(1, {215, 804}), cardFor(2, {543, 579}), cardFor(3, {225, 329}),
                        cardFor(4, {546, 149})});
}

}  // namespace game
