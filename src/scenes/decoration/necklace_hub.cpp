/*
 * Shows three cards that slide in one after another, each opening the design screen for its own
 * number.
 */
#include "scenes/decoration/necklace_hub.h"

#include "common/hub_cards.h"
#include "shell/play_panel.h"

namespace game {
namespace {

// A card starts at its final height and so moves only sideways: card 1 goes from {-500, 842} to
// {226, 842}.
HubCard designCard(int design, float fromX, Vec2 to, float wait) {
    return {.picture = numbered("GlimmerwoodiaGirl_NecklessDesign_Level_%d.png", design),
            .from = {fromX, to.y},
            .to = to,
            .wait = wait,
            .chosen = [design] {
                // Set before the change of screen, because the design screen's constructor reads
                // it.
                Girl_NecklessDesign_Level_No = design;
                goTo(Screen::Girl_NecklessDesign, kFade);
            }};
}

}  // namespace

Girl_NecklessDesign_LEVEL_SCREEN::Girl_NecklessDesign_LEVEL_SCREEN() {
    IS_Neckless_Design = false;
    addPlayPanel(*this, Girl_NecklessDesign_LEVEL_SCREEN_setting, {5, 0}, kOverlayZ);
    setUpScreen(*this, "GlimmerwoodiaGirl_NecklessDesign_LEVEL_SCREEN_Bg.jpg");
    addHubCards(*this, {designCard(1, -500, {226, 842}, 0), designCard(2, 1268, {542, 505}, 0.5),
                        designCard(3, -500, {227, 182}, 1.2)});
}

}  // namespace game
