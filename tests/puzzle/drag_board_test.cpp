// The two screens that are played on a drag board: the picture puzzle and the shadow room.

#include "platform/sqlite_store.h"
#include "support/player.h"

namespace test {
namespace {

// Plays both boards through simulated touches and judges them by the pictures on screen and the
// events recorded. Pieces are found by picture name, dragged to their places and looked up again,
// to see whether they stayed or went back to the tray. The puzzle tests compare with a table of
// known places, while the shadow room takes each place from the shadow on screen. Both boards
// share the check that the ending comes about a second after the last piece.
constexpr int kPuzzleLevel = 12, kShadowLevel = 14;

// Centres of the places, by puzzle and then by piece, both counted from 0: piece 2 of puzzle 1
// belongs at `kTargets[0][1]`, which is {388, 750}. The length of each row is also the number of
// pieces expected.
const std::vector<std::vector<Vec2>> kTargets{
    {{202, 706}, {388, 750}, {575, 709}, {235, 472}, {389, 514}, {549, 472}},
    {{287, 743}, {525, 707}, {251, 505}, {487, 468}},
    {{223, 753}, {511, 753}, {187, 469}, {417, 471}, {621, 470}},
    {{393, 620}, {247, 761}, {535, 759}, {534, 478}, {247, 481}}};

std::string piece(int puzzle, int number) {
    return numbered("*_Puzzle_%d_pice_%d_use.png", puzzle, number);
}

void choosePuzzle(Player& player, int puzzle) {
    player.tap(numbered("*PuzzleView_Button_%d.png", puzzle));
    player.wait(0.5);
}

void expectCompletionAfterASecond(Player& player) {
    // Called right after the last piece is placed: nothing at 0.8 seconds, the ending by 1.1. Two
    // more seconds show that the cheering is not started again.
    player.wait(0.8);
    EXPECT_FALSE(player.seesCompletion());
    player.wait(0.3);
    EXPECT_TRUE(player.seesCompletion());
    player.wait(2);
    EXPECT_EQ(player.count("sound cheering.mp3"), 1);
}

/// The ending opens the panel; it spreads down the side so that the next picture can still be chosen.
void expectPuzzleButtonsClearOfTheOpenPanel(const Player& player) {
    const Vec2 spread = player.find("Menu-Button.png").centre() - player.find("Setting-Button.png").centre();
    // Makes sure the panel has spread; closed, its buttons might miss the puzzle buttons and prove
    // nothing.
    ASSERT_GT(spread.length(), 90) << "the panel is open";
    for (const char* panelButton : {"Menu-Button.png", "Sound-*.png", "More.png", "Share-Button.png"}) {
        for (const Seen& button : player.findAll(panelButton)) {
            for (const Seen& puzzle : player.findAll("*PuzzleView_Button_*")) {
                EXPECT_FALSE(button.box.meets(puzzle.box)) << button.picture << " over " << puzzle.picture;
            }
        }
    }
}

TEST(PicturePuzzle, AllFourAreSolvedInARow) {
    Player player;
    player.openBeautyLevel(kPuzzleLevel);
    EXPECT_EQ(player.count("host SET_GAME_SCREEN_NAME Glimmerwoodia_Puzzle_View"), 1);
    player.keepShot("Puzzle_View_0");

    for (int puzzle = 1; puzzle <= 4; ++puzzle) {
        SCOPED_TRACE(puzzle);
        choosePuzzle(player, puzzle);  // From the second on, over the veil and beside the open panel.
        // Drops the events so far, so that the sounds counted at the end belong to this picture
        // alone.
        player.takeEvents();
        player.keepShot(numbered("Puzzle_View_tray_%d", puzzle));
        const auto& targets = kTargets[puzzle - 1];
        const int pieces = static_cast<int>(targets.size());

        // Backwards, so that each piece must be picked while all that could steal its touch still wait.
        for (int number = pieces; number >= 1; --number) {
            EXPECT_FALSE(player.sees("*_full *"));
            if (number == 1) {
                player.wait(3);
                player.keepShot(puzzle == 1 ? "Puzzle_View_mid" : numbered("Puzzle_View_mid_%d", puzzle));
            }
            player.down(player.find(piece(puzzle, number)).centre());
            // Let go about 57 units from the centre of its place, 40 along each axis, the piece
            // must still be drawn in to within 1 unit of it.
            player.move(targets[number - 1] + Vec2{40, -40});
            player.up();
            // The last piece cannot be looked up: the full picture has replaced them all.
            if (number == 1) break;
            EXPECT_LT((player.find(piece(puzzle, number)).centre() - targets[number - 1]).length(), 1);
        }
        EXPECT_EQ(player.count("sound Particle_sound.mp3"), pieces);
        EXPECT_TRUE(player.sees(numbered("*_full %d.png", puzzle)));
        EXPECT_FALSE(player.sees("*_pice_*"));
        expectCompletionAfterASecond(player);
        expectPuzzleButtonsClearOfTheOpenPanel(player);
        player.keepShot(numbered("Puzzle_View_end_%d", puzzle));
    }
    player.tap("Menu-Button.png");
    player.waitForScreen("LevelScreen");
}

TEST(PicturePuzzle, OnlyAPiecesOwnPlaceTakesItAndThenKeepsIt) {
    Player player;
    player.openBeautyLevel(kPuzzleLevel);
    const Seen waiting = player.find(piece(1, 2));

    // Two places of other pieces, and a point 60 units from its own along one axis, which is
    // already too far.
    for (const Vec2 wrong : {kTargets[0][0], kTargets[0][4], kTargets[0][1] - Vec2{0, 60}}) {
        player.down(waiting.centre());
        player.move(wrong);
        // Carried, a piece is twice as wide as in the tray; let go at a wrong place, it returns to
        // its exact tray box.
        EXPECT_NEAR(player.find(piece(1, 2)).box.size().x, 2 * waiting.box.size().x, 0.1);
        player.up();
        EXPECT_EQ(player.find(piece(1, 2)).box, waiting.box);
    }
    player.drag({{384, 320}, kTargets[0][1]});  // A stroke that began on no piece.
    EXPECT_EQ(player.count("sound Particle_sound.mp3"), 0);

    // The stroke crosses the right place and goes on without letting go. The piece must stay there
    // and not follow the finger to {600, 400}.
    player.drag({waiting.centre(), kTargets[0][1], {600, 400}});
    const Rect placed = player.find(piece(1, 2)).box;
    EXPECT_LT((placed.centre() - kTargets[0][1]).length(), 1);
    // Starts 50 units off the centre and passes over the placed piece, which must neither move nor
    // sound again.
    player.drag({placed.centre() - Vec2{0, 50}, placed.centre(), {600, 400}});
    EXPECT_EQ(player.find(piece(1, 2)).box, placed);
    EXPECT_EQ(player.count("sound Particle_sound.mp3"), 1);

    // Carried across the board, a piece stays in sight above those in place and those still waiting.
    player.down(player.find(piece(1, 1)).centre());
    player.move(placed.centre());
    // The last one found is the one drawn on top.
    EXPECT_EQ(player.findAll("*_pice_*").back().box, player.find(piece(1, 1)).box);
    player.up();

    // Choosing the picture already on the board starts it afresh, with the placed piece back in
    // the tray.
    choosePuzzle(player, 1);
    EXPECT_EQ(player.find(piece(1, 2)).box, waiting.box);
}

TEST(PicturePuzzle, WhereTwoWaitingPiecesOverlapTheLowerNumberIsTaken) {
    Player player;
    player.openBeautyLevel(kPuzzleLevel);
    choosePuzzle(player, 4);
    // The owl's corner and the moon's corner lie over each other in the tray; the moon is drawn on top.
    const Seen owl = player.find(piece(4, 2)), moon = player.find(piece(4, 3));
    const Rect both = owl.box.overlap(moon.box);
    // Without a shared area the touch would not show which of the two is preferred.
    ASSERT_TRUE(both.hasArea());

    player.down(both.centre());
    // The piece taken centres itself under the finger, and that tells it from the one left lying.
    EXPECT_LT((player.find(piece(4, 2)).centre() - both.centre()).length(), 1);
    EXPECT_NEAR(player.find(piece(4, 2)).box.size().x, 2 * owl.box.size().x, 0.1);
    EXPECT_EQ(player.find(piece(4, 3)).box, moon.box);
    player.up();
    EXPECT_EQ(player.find(piece(4, 2)).box, owl.box);
}

TEST(PicturePuzzle, TheChoiceSurvivesARestartAndNonsenseGivesTheFirst) {
    // Outlives each player made below, so a later game finds what an earlier one saved.
    const TempFolder folder;
    {
        Player player({folder.path()});
        player.openBeautyLevel(kPuzzleLevel);
        choosePuzzle(player, 3);
    }
    const auto opensWith = [&](int puzzle) {
        Player player({folder.path()});
        player.openBeautyLevel(kPuzzleLevel);
        // Pieces of another puzzle do not match the pattern, so the count is right only if this
        // puzzle is the one open.
        return player.findAll(numbered("*_Puzzle_%d_pice_*", puzzle)).size() == kTargets[puzzle - 1].size();
    };
    EXPECT_TRUE(opensWith(3));

    // The puzzles run from 1 to 4, so these lie just above the range and below it.
    for (const int nonsense : {5, -1}) {
        {
            platform::SqliteStore store(folder.path() / "progress.sqlite");
            store.set("GlimmerwoodiaPuzzleView_NO", nonsense);
            store.flush();
        }
        EXPECT_TRUE(opensWith(1)) << nonsense;
    }
}

TEST(ShadowRoom, EachThingTakesThePlaceOfItsOwnShadowOnly) {
    Player player;
    player.openBeautyLevel(kShadowLevel);
    EXPECT_EQ(player.count("host SET_GAME_SCREEN_NAME Glimmerwoodia_Room_Shadow_View"), 1);
    player.keepShot("Room_Shadow_View_0");
    const auto thing = [&](int number) { return player.find(numbered("*_Part_%d.png", number)); };
    const auto shadow = [&](int number) { return player.find(numbered("*_shadow_%d.png", number)); };

    // Thing 3 on the shadow of thing 4: all eight shadows must remain.
    player.drag({thing(3).centre(), shadow(4).centre()});
    EXPECT_EQ(player.findAll("*_shadow_*").size(), 8);

    for (int number = 8; number >= 1; --number) {
        // Read before the drag, because the shadow disappears once its thing is in place.
        const Rect place = shadow(number).box;
        player.drag({thing(number).centre(), place.centre()});
        // The whole box must match, so the thing takes the shadow's size as well as its place.
        EXPECT_EQ(thing(number).box, place) << number;
        EXPECT_EQ(player.findAll("*_shadow_*").size(), number - 1);
        if (number == 5) player.keepShot("Room_Shadow_View_mid");
    }
    EXPECT_EQ(player.findAll("*_Part_*").size(), 8);
    // Placing is silent here, unlike on the puzzle board, which sounds once for each piece.
    EXPECT_EQ(player.count("sound Particle_sound.mp3"), 0);
    player.keepShot("Room_Shadow_View_end");
    expectCompletionAfterASecond(player);
    player.keepShot("Room_Shadow_View_done");
}

}  // namespace
}  // namespace test
