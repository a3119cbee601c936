/*
 * Sets the ring's stage back to the first and shows two cards, one leading to the necklace screens
 * and one to the ring's.
 */
#include "scenes/decoration/jewellery_hub.h"

#include "common/hub_cards.h"
#include "shell/play_panel.h"

namespace game {

Girl_Jewellery_LEVEL_SCREEN::Girl_Jewellery_LEVEL_SCREEN() {
    // Equal to ChooseRing in the RingStage enum; the two have to stay in step.
    Girl_RingMakerView_Level_No = 1;
    addPlayPanel(*this, Girl_Jewellery_LEVEL_SCREEN_setting, {5, 0}, kOverlayZ);
    setUpScreen(*this, "GlimmerwoodiaGirl_HairDesign_LEVEL_SCREEN_Bg.jpg");
    // The necklace card comes in from the left at once, the ring card from the right half a second
    // later.
    addHubCards(*this, {{.picture = "GlimmerwoodiaJewellery_Level_1.png",
                         .from = {-500, 712},
                         .to = fromCentre(0, 200),
                         .wait = 0,
                         .chosen = [] { goTo(Screen::Girl_NecklessDesign_LEVEL_SCREEN, kFade); }},
                        {.picture = "GlimmerwoodiaJewellery_Level_2.png",
                         .from = {1268, 312},
                         .to = fromCentre(0, -250),
                         .wait = 0.5,
                         .chosen = [] { goTo(Screen::Girl_Ring_Maker_LEVEL_SCREEN, kFade); }}});
}

}  // namespace game
