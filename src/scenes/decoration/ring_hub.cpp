/*
 * Lays out four stage tiles and makes at most one of them live. Girl_RingMakerView_Level_No
 * decides which: the matching tile gets the enabled picture and a touch handler that opens its
 * screen. The ring choice and ring decoration scenes move that number on, and the hub reads it
 * only while it is being built.
 */
#include "scenes/decoration/ring_hub.h"

#include "scenes/decoration/jewellery.h"

namespace game {
namespace {

struct StageTile {
    RingStage stage;
    Screen screen;
    Vec2 position;
};

constexpr std::array<StageTile, 4> kTiles{{
    {ChooseRing, Screen::Girl_Ring_Maker_RingChoose, fromCentre(-182, 216)},
    {CutGoldBar, Screen::Girl_Ring_Maker_GoldBarCut, fromCentre(182, 216)},
    {DecorateRing, Screen::Girl_RingDecoration, fromCentre(-182, -191)},
    {DecorateBox, Screen::Girl_RingBoxDecoration, fromCentre(182, -191)},
}};

constexpr int kDisabledOpacity = 254;

}  // namespace

Girl_Ring_Maker_LEVEL_SCREEN::Girl_Ring_Maker_LEVEL_SCREEN() {
    IS_Ring_Design = false;
    defaultToFirst(Girl_RingMakerView_Level_No);
    setUpScreen(*this, "GlimmerwoodiaGirl_Ring_Maker_LEVEL_SCREEN_Bg.jpg");
    addWorkshopButtons(*this, Setting_Girl_Ring_Maker_LEVEL_SCREEN);

    for (const auto& [stage, screen, position] : kTiles) {
        const bool isNext = stage == Girl_RingMakerView_Level_No;
        const char* picture = isNext ? "GlimmerwoodiaGirl_Ring_Maker_Level_%d_Enable.png"
                                     : "GlimmerwoodiaGirl_Ring_Maker_Level_%d_Desable.png";
        Sprite& tile = addGrowingPicture(*this, numbered(picture, stage), position, stage);
        if (!isNext) {
            tile.setOpacity(kDisabledOpacity);
            // A shut tile gets no touch handler; that, not its opacity, is what keeps it closed.
            continue;
        }
        // tile refers to the sprite added to this screen, not to a loop variable, so the reference
        // still holds after the loop.
        onTouchDown(*this, [this, &tile, next = screen](Vec2 point) {
            if (!tile.boundingBox().contains(point)) return;
            Particle(*this, tile.position());
            goTo(next, kFade);
        });
    }
}

}  // namespace game
