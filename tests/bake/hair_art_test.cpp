/*
 * Checks that finished hair pictures end above the panel at the foot of the screen. The top of the
 * panel's ink is measured first, then each listed picture is measured at its own place on the
 * screen, and the two heights are compared with y counting upwards.
 */
#include "ink.h"

namespace bake {
namespace {

const std::filesystem::path kBaked = BAKED_ASSETS;

/// Clear of the panel by as much as this, a style ends plainly above it rather than behind it.
constexpr int kClearance = 12;

TEST(HairArt, EveryFinishedStyleEndsAboveTheBottomPanel) {
    const int panelTop = inkOf(kBaked / "GlimmerwoodiaGirl_HairDesign_Panel.png", 384, 50).box.top;
    struct Worn {
        std::string picture;
        int x, y;
    };
    std::vector<Worn> finished{{"GlimmerwoodiaGirl_HairDesign_Level_1_Tap_14.png", 354, 433},
                               {"GlimmerwoodiaGirl_HairDesign_Level_2_Tap_13.png", 354, 433},
                               {"GlimmerwoodiaGirl_HairDesign_Level_3_Tap_13.png", 354, 433},
                               {"GlimmerwoodiaGirl_HairDesign_Level_4_Tap_8.png", 354, 433},
                               {"GlimmerwoodiaGirl_HairDesign_Level_4_Hair_Color.png", 354, 433},
                               {"GlimmerwoodiaGirl_HairDesign_Level_4_ExtraHair_Color.png", 353, 435}};
    for (int ornament = 1; ornament <= 5; ++ornament)
        finished.push_back(
            {"GlimmerwoodiaGirl_HairDesign_ClipArt_Use_" + std::to_string(ornament) + ".png", 360, 443});
    for (const auto& [picture, x, y] : finished) {
        const InkBox ink = inkOf(kBaked / picture, x, y).box;
        // The bottom of the box is the picture's lowest inked row, and a larger value lies higher:
        // with the panel's top at 100, ink that begins at 112 passes and ink at 111 fails.
        EXPECT_GE(ink.bottom, panelTop + kClearance)
            << picture << " " << ink << ", the panel's top at " << panelTop;
    }
}

}  // namespace
}  // namespace bake
