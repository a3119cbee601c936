/*
 * Holds the helpers that the jewellery screens share: buttons, the common start of a ring stage,
 * and the names of ring pictures, which are put together from the globally chosen ring.
 */
#include "scenes/decoration/jewellery.h"

#include "shell/play_panel.h"

namespace game {

void defaultToFirst(int& choice) {
    if (choice == 0) choice = 1;
}

void addWorkshopButtons(Layer& screen, PanelGlobal& panel) {
    addPlayPanel(screen, panel, {0, 850}, 1000);
    addMoreAndRateButtons(screen, {600, 970}, {700, 970});
}

void setUpRingStage(Layer& screen, PanelGlobal& panel, const std::string& background) {
    IS_Ring_Design = true;
    addBackground(screen, background);
    startBannerScaling(screen);
    addWorkshopButtons(screen, panel);
}

Sprite& addGrowingPicture(Layer& screen, const std::string& picture, Vec2 position, int turn) {
    Sprite& sprite = addSprite(screen, picture, position, 10);
    // Turn 0 starts at once and is full size after 0.5 seconds; turn 2 waits 1 second and is done
    // at 1.5.
    sprite.setScale(0).run(sequence(delay(0.5F * static_cast<float>(turn)), scaleTo(0.5, 1)));
    return sprite;
}

std::string ringPicture() {
    return numbered("GlimmerwoodiaGirl_Ring_Maker_Use_Ring_%d.png", Girl_RingChoose_No);
}

std::string ringPartPicture(int part, int item) {
    // Only the colour depends on the ring: item 5 on ring 2 ends in "3_2_5", while other parts
    // leave the ring out.
    return part == RingColor ? numbered("GlimmerwoodiaGirl_RingDecoration_Use_Item_%d_%d_%d.png", part,
                                        Girl_RingChoose_No, item)
                             : numbered("GlimmerwoodiaGirl_RingDecoration_Use_Item_%d_%d.png", part, item);
}

}  // namespace game
