#include "spa/spa_player.h"

namespace test {
namespace {

/// A straight stroke over bare skin in a spa whose seventh tool paints.
struct Stroke {
    const char* name;
    Spa spa;
    Vec2 from, to;  ///< Of the tool's tip.
    Vec2 tip;       ///< From the finger.
    float radius;
};

const std::array<Stroke, 3> kStrokes{{
    {"LeftArm", kUnderArms, {225, 540}, {110, 700}, {-80, 80}, 32},
    {"RightArm", kUnderArms, {680, 700}, {575, 550}, {80, 80}, 32},
    {"Cheeks", kFaceSpa, {490, 548}, {280, 548}, {-40, 80}, 48},
}};

void PrintTo(const Stroke& stroke, std::ostream* out) {
    *out << stroke.name;
}

class RevealPainting : public testing::TestWithParam<std::tuple<Stroke, float>> {};

TEST_P(RevealPainting, OneJerkLeavesAnUnbrokenSoftTrailUnderTheTip) {
    const auto& [stroke, banner] = GetParam();
    SpaPlayer player(stroke.spa);
    player.setBannerScale(banner);
    player.open();
    player.scribbleSteps(1, 6);
    player.wait(7);
    const drive::Snapshot bare = player.snapshot();
    player.pick(7);

    // Under a banner the screen, the tool with it, is squeezed towards the top: the finger goes where the
    // tip is drawn over the skin.
    const auto shown = [scale = banner](Vec2 point) {
        return Vec2{point.x, 1024 - (1024 - point.y) * scale};
    };
    const Vec2 tip{stroke.tip.x, stroke.tip.y * banner};
    player.down(shown(stroke.from) - tip);
    player.move(shown(stroke.to) - tip);
    player.keepShot(std::string("Painting_") + stroke.name + (banner < 1 ? "_banner" : ""));
    player.up();
    player.drag({{384, 980}, {384, 981}});  // Takes the tool out of the way.
    const drive::Snapshot painted = player.snapshot();

    const auto paintAt = [&](Vec2 point) {
        const engine::Tint was = bare.at(shown(point));
        const engine::Tint is = painted.at(shown(point));
        return std::abs(was.r - is.r) + std::abs(was.g - is.g) + std::abs(was.b - is.b);
    };
    const Vec2 way = stroke.to - stroke.from;
    for (int percent = 0; percent <= 100; ++percent) {
        EXPECT_GT(paintAt(stroke.from + way * (static_cast<float>(percent) / 100)), 20) << percent << " %";
    }

    // Across the trail: full paint, then a rim of thinner paint, then none.
    const Vec2 across = Vec2{way.y, -way.x} / way.length();
    const auto paintAcross = [&, start = stroke.from](float distance) {
        return paintAt(start + way / 2 + across * distance);
    };
    const int full = paintAcross(stroke.radius * 0.7F);
    int rim = 0;
    for (int inset = 0; inset < 8; ++inset) {
        const int paint = paintAcross(stroke.radius - static_cast<float>(inset));
        if (paint > full / 10 && paint < full * 9 / 10) ++rim;
    }
    EXPECT_GE(rim, 1);
    EXPECT_LT(paintAcross(stroke.radius + 4), 8);
}

INSTANTIATE_TEST_SUITE_P(Spas, RevealPainting,
                         testing::Combine(testing::ValuesIn(kStrokes), testing::Values(1.0F, 0.9F)),
                         [](const auto& each) {
                             return std::get<0>(each.param).name +
                                    std::string(std::get<1>(each.param) < 1 ? "UnderABanner" : "");
                         });

}  // namespace
}  // namespace test
