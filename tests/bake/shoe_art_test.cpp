#include "ink.h"
#include "workshop.h"

namespace bake {
namespace {

/// The game shows a trim about the middle of the screen moved by (-68, 59), y counting upwards.
constexpr int kTrimX = 384 - 68;
constexpr int kTrimY = 512 + 59;

/// The lower part of the heels, in the game's coordinates. Here a wedge, a snow boot's tread and a skate's
/// frame stand instead of a heel, so nothing that goes on every shoe may be drawn there.
constexpr int kHeelLeft = 110;
constexpr int kHeelRight = 226;
constexpr int kHeelBottom = 1024 - 720;
constexpr int kHeelTop = 1024 - 640;

int inkUnderTheArch(const fs::path& file) {
    return inkOf(file, kTrimX, kTrimY, {kHeelLeft, kHeelBottom, kHeelRight, kHeelTop}).pixelsWithin;
}

TEST(ShoeArt, TrimsFollowTheSoleAndLeaveTheHeelToTheShoe) {
    for (int trim = 1; trim <= 10; ++trim) {
        const std::string name =
            "GlimmerwoodiaGirl_ShoesDecoration_Use_Item_4_" + std::to_string(trim) + ".png";
        EXPECT_EQ(inkUnderTheArch(fs::path(BAKED_ASSETS) / name), 0) << name;
    }
}

}  // namespace
}  // namespace bake
