/*
 * Runs random play and misuse on every stop of the tour, then checks that no loop keeps sounding
 * and that the way out works, or that a scene with an end can still reach it. Both tests share one
 * fixture, whose single seed drives the player and the dice.
 */
#include "app/globals.h"
#include "support/player.h"
#include "support/random_player.h"

namespace test {
namespace {

using game::Screen;

/// A longer or another run: ABUSE_EVENTS=1000000 ABUSE_SEED=7 build-sanitize/game_tests
/// --gtest_filter='*Abuse*'
long setting(const char* name, long otherwise) {
    // An unset variable gives the default; text that is not a number gives 0 from `atol`.
    const char* value = std::getenv(name);
    return value != nullptr ? std::atol(value) : otherwise;
}

class Abuse : public testing::TestWithParam<Stop> {
protected:
    /// Misbehaves on the screen for that many events, coming back to it whenever that has led elsewhere for
    /// long.
    void misbehave(long events) {
        // The end counts from the events so far, and one act may add several, so a run can
        // overshoot it a little.
        const long end = monkey.eventCount() + events;
        std::string home = monkey.jumpTo(GetParam());
        for (int act = 0, away = 0; monkey.eventCount() < end; ++act) {
            // Sensible play in between carries the scene into its later steps.
            if (act % 3 == 0) monkey.play();
            monkey.misbehave();
            if (act % 100 == 0) player.snapshot();
            away = player.screen() == home ? 0 : away + 1;
            // Only an act that ends at home resets `away`, so after 21 acts elsewhere the jump
            // repeats after each act until one does.
            if (away > 20) monkey.jumpTo(GetParam());
        }
        monkey.calmDown();
    }

    // Declared before `player` and `monkey` because members are built in order and both need it.
    // With ABUSE_SEED 1, screen value 12 and variant 3 it is 1000 + 120 + 3 = 1123.
    const uint32_t seed =
        setting("ABUSE_SEED", 1) * 1000 + static_cast<int>(GetParam().screen) * 10 + GetParam().variant;
    Player player{{.seed = seed}};
    RandomPlayer monkey{player, seed};
};

TEST_P(Abuse, BreaksNothingAndLeavesTheWayHomeOpen) {
    // The total is shared among the stops: 100000 events over 50 stops would be 2000 each.
    misbehave(setting("ABUSE_EVENTS", 100000) / std::ssize(everyStop(true)));
    player.wait(40);
    player.tap(Vec2{1, 1});
    EXPECT_FALSE(player.isLoopSounding());
    if (player.screen() != "Mainscreen" && player.sees("Setting-Button.png")) {
        player.leave();
        EXPECT_FALSE(player.isLoopSounding());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, Abuse, testing::ValuesIn(everyStop(true)));

using AfterAbuse = Abuse;

TEST_P(AfterAbuse, TheSceneCanStillBeFinished) {
    const std::string home = monkey.jumpTo(GetParam());
    const auto isFinished = [&] {
        return player.count("sound cheering.mp3") + player.count("store Animal_*_OPEN 1") > 0;
    };
    player.takeEvents();
    // Nothing here jumps back to the scene, so misbehaving must not leave it.
    monkey.keepOffTheMenus();
    for (int act = 0; act < 600; ++act) {
        if (act % 3 == 0) monkey.play();
        monkey.misbehave();
    }
    monkey.calmDown();
    for (int gesture = 0; gesture < 20000 && !isFinished(); ++gesture) {
        // Events are taken only after `isFinished` has said no, so those of the finishing gesture
        // are still there for the final check. An end reached during the 600 acts counts too.
        player.takeEvents();
        monkey.play();
    }
    player.keepShot("AfterAbuse_" + home);
    EXPECT_TRUE(isFinished()) << home;
}

INSTANTIATE_TEST_SUITE_P(EverySceneWithAnEnd, AfterAbuse,
                         testing::Values(Stop{Screen::HairSpa}, Stop{Screen::BackSpa},
                                         Stop{Screen::UnderArms}, Stop{Screen::LegSpa}, Stop{Screen::FootSpa},
                                         Stop{Screen::FaceSpa}, Stop{Screen::Girl_Ring_Maker_GoldBarCut},
                                         Stop{Screen::Puzzle_View}, Stop{Screen::Room_Cleaning},
                                         Stop{Screen::Room_Shadow_View}, Stop{Screen::Surgery_View, 1},
                                         Stop{Screen::Surgery_View, 5}, Stop{Screen::Animal_Spa_View, 2},
                                         Stop{Screen::Animal_Spa_View, 6}));

}  // namespace
}  // namespace test
