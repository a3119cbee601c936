#include "ink.h"

namespace bake {
namespace {

const std::filesystem::path kBaked = BAKED_ASSETS;

/// The strike spots of the gold bar, in the order of the strikes; the hammer stands 120 right of and 240
/// above the spot.
constexpr std::array<std::array<int, 2>, 6> kSpots{
    {{326, 678}, {459, 685}, {298, 568}, {464, 515}, {298, 419}, {486, 401}}};

TEST(JewelleryArt, TheHammerSwingsInsideTheWindowAndClearOfTheButtonsAtEverySpot) {
    // The more-games and rate buttons along the top; only their size is taken from their pictures.
    std::vector<InkBox> buttons;
    for (const auto& [name, x] : {std::pair{"More.png", 600}, {"Rate-Us.png", 700}})
        buttons.push_back(inkOf(kBaked / name, x, 970).box);
    for (int frame = 1; frame <= 10; ++frame) {
        const std::string name = "GlimmerwoodiaGirl_Ring_Maker_Hathodo_" + std::to_string(frame) + ".png";
        for (const auto& [x, y] : kSpots) {
            const InkBox ink = inkOf(kBaked / name, x + 120, y + 240).box;
            SCOPED_TRACE(testing::Message() << name << " at " << x << ", " << y << ": " << ink);
            EXPECT_GE(ink.left, 0);
            EXPECT_LT(ink.right, 768);
            EXPECT_GE(ink.bottom, 0);
            EXPECT_LT(ink.top, 1024);
            for (const InkBox& button : buttons)
                EXPECT_EQ(inkOf(kBaked / name, x + 120, y + 240, button).pixelsWithin, 0) << button;
        }
    }
}

}  // namespace
}  // namespace bake
