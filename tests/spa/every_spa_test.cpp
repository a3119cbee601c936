// What holds for all seven spas, whatever their tools.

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

INSTANTIATE_TEST_SUITE_P(Spas, EverySpa,
                         testing::Values(kHairSpa, kBackSpa, kUnderArms, kLegSpa, kFootCare, kFeetSpa,
                                         kFaceSpa),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace test
