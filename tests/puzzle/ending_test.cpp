// How the puzzle and both rooms end: the veil comes down, and the scene's more-games and rate buttons, like
// the panel, still answer beside it.

#include "support/player.h"
#include "support/random_player.h"

namespace test {
namespace {

using game::Screen;

struct Ending {
    Screen screen;
    Vec2 more, rate;
};

class Finished : public testing::TestWithParam<Ending> {};

TEST_P(Finished, KeepsItsMoreGamesAndRateButtons) {
    Player player;
    RandomPlayer monkey(player, 1);
    const std::string name = monkey.jumpTo({GetParam().screen});
    for (int gesture = 0; gesture < 5000 && player.count("sound cheering.mp3") == 0; ++gesture) monkey.play();
    ASSERT_TRUE(player.seesCompletion()) << name;
    player.wait(3);
    player.keepShot(name + "_finished");

    player.takeEvents();
    player.tap(GetParam().more);
    EXPECT_EQ(player.count("host moreGames"), 1) << name;
    player.tap(GetParam().rate);
    EXPECT_EQ(player.count("host showRatingBarDialog"), 1) << name;
    EXPECT_EQ(player.screen(), name);
}

INSTANTIATE_TEST_SUITE_P(PuzzleAndRooms, Finished,
                         testing::Values(Ending{Screen::Puzzle_View, {50, 345}, {718, 345}},
                                         Ending{Screen::Room_Shadow_View, {60, 800}, {60, 690}},
                                         Ending{Screen::Room_Cleaning, {284, 970}, {450, 970}}));

}  // namespace
}  // namespace test
