// What holds for all seven spas, whatever their tools.

#include <algorithm>
#include <random>

#include "spa/spa_player.h"

namespace test {

void PrintTo(const Spa& spa, std::ostream* out) {
    *out << spa.screen;
}

namespace {

/// Lands anywhere, wanders and lifts, again and again, with no idea of what the tool is for.
class Scribbler : public SpaPlayer {
public:
    using SpaPlayer::SpaPlayer;

    /// Until the step is over or, with the finger still down, until `stop` says so.
    void scribbleInStrokes(const std::function<bool()>& stop = [] { return false; }) {
        constexpr int kMostStrokes = 1000;
        const Rect betweenListAndMenu{0, find(anyButton()).clip.top + 1, 768, 830};
        for (int stroke = 0; !isStepOver(); ++stroke) {
            if (stroke == kMostStrokes) throw std::runtime_error("scribbling gets nowhere");
            down(anywhereIn(betweenListAndMenu));
            for (int bend = 0; bend < 2; ++bend) slideTo(anywhereIn(engine::kWindow), 24);
            if (stop()) return;
            up();
        }
    }

private:
    Vec2 anywhereIn(Rect area) {
        const auto share = [this] { return static_cast<float>(random_() % 1000) / 1000; };
        return {std::lerp(area.left, area.right, share()), std::lerp(area.bottom, area.top, share())};
    }

    std::minstd_rand random_;
};

/// The share of an area, 0 to 1, that is plainly gold, as a lit button's rim is.
double goldIn(const drive::Snapshot& shot, Rect area) {
    constexpr int kSamples = 60;
    int gold = 0;
    for (int row = 0; row < kSamples; ++row) {
        for (int column = 0; column < kSamples; ++column) {
            const Vec2 share =
                Vec2{static_cast<float>(column) + 0.5F, static_cast<float>(row) + 0.5F} / kSamples;
            const engine::Tint pixel = shot.at(Vec2{area.left, area.bottom} + area.size() * share);
            // Yellow to amber, and rich: red leads, and green stands well above blue. A rim dimmed over a
            // pink or violet shelf is not gold but peach or mauve.
            if (pixel.r >= 180 && pixel.r >= pixel.g && pixel.r - pixel.b >= 100 && pixel.g - pixel.b >= 75)
                ++gold;
        }
    }
    return 1.0 * gold / (kSamples * kSamples);
}

class EverySpa : public testing::TestWithParam<Spa> {};

TEST_P(EverySpa, IsFinishedInSilenceByAScribblerWhoTapsTwiceWithEffectsOff) {
    const Spa& spa = GetParam();
    Scribbler player(spa);
    player.switchEffectsOff();
    player.callback(game::NativeCallback::AppRated);
    player.takeEvents();
    player.open();
    for (int tool = 1; tool <= spa.steps; ++tool) {
        SCOPED_TRACE(numbered("tool %d", tool));
        player.pick(tool, 2);
        const float left = player.find(player.button(tool)).box.left;
        player.scribbleInStrokes();
        player.wait(1);
        EXPECT_NEAR(player.find(player.button(tool)).box.left, left, 0.5)
            << "only a swipe moves the tool list";
    }
    player.wait(2);
    EXPECT_EQ(player.seesCompletion(), player.screen() != kFeetSpa.screen) << "only the feet spa has no end";
    EXPECT_EQ(player.count("sound *") + player.count("loop *"), 0);
    EXPECT_EQ(player.count("host showRatingBarDialog"), 0) << "the game has been rated";
}

TEST_P(EverySpa, FallsSilentWhenTheFingerLiftsAndStartsOverAfterLeavingMidStep) {
    const Spa& spa = GetParam();
    Scribbler player(spa);
    player.open();
    for (int tool = 1; !player.isLoopSounding(); ++tool) {
        player.pick(tool);
        player.scribbleInStrokes([&] { return player.isLoopSounding(); });
    }
    player.up();
    EXPECT_FALSE(player.isLoopSounding());

    player.leave();
    EXPECT_EQ(player.screen(), spa.card == 0 ? "LevelScreen" : "Girl_LegSpa_LEVEL_SCREEN");
    EXPECT_FALSE(player.isLoopSounding());
    if (spa.card != 0) player.leave();
    player.takeEvents();
    player.open();
    player.scribbleSteps(1, 1);
}

TEST_P(EverySpa, ShowsItsToolsOnGoldRimmedPlatesOfWhichOnlyTheNextIsLit) {
    SpaPlayer player(GetParam());
    player.open();
    player.wait(1);
    const drive::Snapshot shot = player.snapshot();
    // A plate may be larger than its button's picture, which may also hang above it.
    const auto goldAround = [&](int tool) {
        constexpr float kPlate = 124;
        const Rect box = player.find(player.button(tool)).box;
        const Vec2 middle = box.centre();
        const Rect plate{middle.x - kPlate / 2, middle.y - kPlate / 2, middle.x + kPlate / 2,
                         middle.y + kPlate / 2};
        return goldIn(shot, box.united(plate).overlap(engine::kWindow));
    };
    const double lit = goldAround(1);
    const double unlit = goldAround(2);
    EXPECT_GT(lit, 0.08) << "the first button stands on a bright gold rim";
    EXPECT_GT(lit - unlit, 0.06) << "the second, not yet lit, is plainly dimmer";
}

INSTANTIATE_TEST_SUITE_P(Spas, EverySpa,
                         testing::Values(kHairSpa, kBackSpa, kUnderArms, kLegSpa, kFootCare, kFeetSpa,
                                         kFaceSpa),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace test
