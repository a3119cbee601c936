// A finger that the system takes away, when the game goes to the background, does nothing that it was
// meant to do; neither does its lift once the game is back, and the next touch works as ever.

#include <algorithm>

#include "support/player.h"
#include "support/random_player.h"

namespace test {
namespace {

using game::Screen;

constexpr const char* kLoading = "Level_Change_Loading_Bar_Back.png";

// One touch to be interrupted. `hold` runs twice on the same player, so it must work again from
// wherever the interrupted touch left the scene.
struct Taken {
    const char* name;
    Stop stop;
    /// Puts the finger down and leaves it there, about to do what a lift would make it do.
    std::function<void(Player&)> hold;
    /// Whether that has been done.
    std::function<bool(const Player&)> acted;
};

void PrintTo(const Taken& taken, std::ostream* out) {
    *out << taken.name;
}

// The loading bar counts as leaving, so the answer does not depend on the next screen having
// opened within the wait.
bool leftOrLoading(const Player& player, const std::string& screen) {
    return player.screen() != screen || player.sees(kLoading);
}

const std::vector<Taken> kTaken{
    {"TitleLanguageButton",
     {Screen::Mainscreen},
     [](auto& p) {
         p.wait(1.4);
         p.down(p.find("Multi_Button.png").centre());
     },
     [](const auto& p) { return p.sees("popup.png"); }},
    {"BeautyLevelTile",
     {Screen::LevelScreen},
     [](auto& p) { p.down(p.find("GlimmerwoodiaLevelScreen_Level_1.png").centre()); },
     [](const auto& p) { return leftOrLoading(p, "LevelScreen"); }},
    {"AnimalLevelTile",
     {Screen::Level_Screen},
     [](auto& p) {
         p.wait(0.6);
         p.down(p.find("Animal_Level_1_Enable.png").centre());
     },
     [](const auto& p) { return leftOrLoading(p, "Level_Screen"); }},
    // The move that brings the piece over its place comes in the same frame as the interruption.
    {"PuzzlePieceOverItsPlace",
     {Screen::Puzzle_View},
     [](auto& p) {
         p.down(p.find("*_Puzzle_1_pice_1_use.png").centre());
         engine::stage().touchMove({202, 706});
     },
     [](const auto& p) {
         // The point is the one `hold` moves to, so the two must change together. A piece at
         // (202.6, 706) counts as placed, one at (203, 707) does not, being about 1.41 away.
         return std::ranges::any_of(p.findAll("*_Puzzle_1_pice_1_use.png"), [](const Seen& piece) {
             return (piece.centre() - Vec2{202, 706}).length() < 1;
         });
     }},
    {"ChiselOverTheMark",
     {Screen::Girl_Ring_Maker_GoldBarCut},
     [](auto& p) {
         // The mark is located before the chisel is touched, and the touch starts 60 to its left,
         // so the chisel reaches it by sliding.
         const Vec2 mark = p.find("Glimmerwoodia_Round_Hint.png").centre();
         p.down(mark - Vec2{60, 0});
         p.slideTo(mark);
     },
     [](const auto& p) { return p.sees("*_GoldBar_2.png"); }},
};

class TakenTouch : public testing::TestWithParam<Taken> {};

// Holds the same touch twice: once taken away by the background, once lifted normally. The second
// shows that the hold was aimed at something that acts, without which the first would prove
// nothing.
TEST_P(TakenTouch, DoesNothingAndTheNextOneWorks) {
    Player player;
    RandomPlayer(player, 1).jumpTo(GetParam().stop);
    const std::string screen = player.screen();
    const auto acted = [&] {
        // Gives a delayed effect time to show before each answer.
        player.wait(2.5);
        return GetParam().acted(player);
    };
    // If the effect were already there, the last check would pass without any touch.
    ASSERT_FALSE(acted());

    GetParam().hold(player);
    player.background();
    player.foreground();
    EXPECT_FALSE(acted()) << "when the finger was taken away";
    // The test's finger is still down here, so its lift reaches the game late, after the
    // interruption.
    player.up();
    EXPECT_FALSE(acted()) << "when the finger was lifted after the game came back";
    EXPECT_EQ(player.screen(), screen);

    GetParam().hold(player);
    player.up();
    EXPECT_TRUE(acted()) << "the next touch";
}

INSTANTIATE_TEST_SUITE_P(OnAnyScreen, TakenTouch, testing::ValuesIn(kTaken),
                         [](const testing::TestParamInfo<Taken>& each) {
                             return std::string(each.param.name);
                         });

/// The pictures by that name, and where they are.
std::vector<std::string> placesOf(const Player& player, const std::string& picture) {
    // Text makes a failed comparison readable. The lists are compared in order, so a picture that
    // moves, vanishes or changes its turn counts as a difference.
    std::vector<std::string> places;
    for (const Seen& seen : player.findAll(picture)) {
        places.push_back(seen.picture + " at " + std::to_string(seen.box.left) + ", " +
                         std::to_string(seen.box.bottom));
    }
    return places;
}

// Here the touch shows an effect while the finger is still down, and the interruption itself must
// undo it, not the lift.
TEST(TakenTouch, LeavesNothingAsItIsOnlyWhileAFingerIsDown) {
    struct Case {
        const char* name;
        Stop stop;
        std::function<void(Player&)> hold;
        const char* picture;
    };
    for (const Case& c : {
             Case{"eyes shut",
                  {Screen::Animal_DressUp_View, 2},
                  [](auto& p) {
                      p.down({730, 980});
                  },
                  "*"},
             Case{"outfit pressed",
                  {Screen::Animal_DressUp_View, 2},
                  [](auto& p) { p.down(p.find("Animal_2_Use_Item_1_*").centre()); },
                  "*"},
             Case{"chisel over the mark",
                  {Screen::Girl_Ring_Maker_GoldBarCut},
                  [](auto& p) {
                      p.down({600, 100});
                      p.slideTo(p.find("Glimmerwoodia_Round_Hint.png").centre());
                  },
                  "*_Khilo_*"},
         }) {
        SCOPED_TRACE(c.name);
        Player player;
        RandomPlayer(player, 1).jumpTo(c.stop);
        // Lets the scene settle, so that movement from its opening is not mistaken for an effect
        // of the finger.
        player.wait(2);
        const std::vector<std::string> before = placesOf(player, c.picture);
        c.hold(player);
        // Without a visible change there would be nothing to undo, and the comparisons below would
        // pass for no reason.
        ASSERT_NE(placesOf(player, c.picture), before);
        player.background();
        player.foreground();
        // No wait comes first: all must be back in place as soon as the game returns.
        EXPECT_EQ(placesOf(player, c.picture), before);
        player.up();
        // The late lift gets two seconds to cause something, and must not.
        player.wait(2);
        EXPECT_EQ(placesOf(player, c.picture), before);
    }
}

}  // namespace
}  // namespace test
