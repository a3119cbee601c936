/*
 * Builds the choice between the leg spa and the foot care, and clears IS_LegSpa, which the LegSpa
 * constructor sets again.
 */
#include "scenes/spa/leg_spa_hub.h"

#include "common/hub_cards.h"
#include "common/screen_setup.h"
#include "shell/play_panel.h"

namespace game {

Girl_LegSpa_LEVEL_SCREEN::Girl_LegSpa_LEVEL_SCREEN() {
    IS_LegSpa = false;
    addPlayPanel(*this, Girl_LegSpa_LEVEL_SCREEN_setting, {5, 0}, kOverlayZ);
    setUpScreen(*this, "GlimmerwoodiaGirl_HairDesign_LEVEL_SCREEN_Bg.jpg");
    // The first card slides in from the left at once, the second from the right half a second
    // later, and both stop at x 384.
    addHubCards(*this, {{.picture = "GlimmerwoodiaLegSpa_Level_1.png",
                         .from = {-500, 712},
                         .to = {384, 712},
                         .wait = 0,
                         .chosen = [] { goTo(Screen::LegSpa, kFade); }},
                        {.picture = "GlimmerwoodiaLegSpa_Level_2.png",
                         .from = {1268, 312},
                         .to = {384, 262},
                         .wait = 0.5,
                         .chosen = [] { goTo(Screen::FootSpa, kFade); }}});
}

}  // namespace game
