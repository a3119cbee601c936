/*
 * Plays the room-cleaning level by dragging and scrubbing at what is drawn. The work comes in a
 * fixed order: cloths go to the basket, then the duster clears the cobwebs, then the mop clears
 * the stains, and a tool is looked for only once the stage before it is finished. The fixture
 * opens the level afresh for each test, so those about the duster first put the four cloths away.
 * Pictures are looked up again at each step, because marks vanish and cloths and tools move.
 */
#include "support/player.h"

namespace test {
namespace {

constexpr const char* kBasket = "*_basket 1.png";
constexpr const char* kDuster = "*_tool 2.png";
constexpr const char* kMop = "*_tool 1.png";
constexpr const char* kCobweb = "*_jali.png";
constexpr const char* kDirt = "*_dart *";
/// Units a frame: a brisk scribble, which the tools must keep up with.
constexpr float kBrisk = 30;

class RoomCleaning : public testing::Test {
protected:
    RoomCleaning() {
        player.openBeautyLevel(13);
        player.wait(1.1);
    }

    // Looks the cloth up on each call, so it serves both as the start of a drag and, afterwards,
    // as the check of where the cloth ended up.
    Vec2 cloth(int number) const { return player.find(numbered("*_cloth %d.png", number)).centre(); }

    void putAway(std::initializer_list<int> clothes) {
        for (const int number : clothes) player.drag({cloth(number), player.find(kBasket).centre()});
    }

    /// Scrubs over each mark in turn, with the finger `above` it, until `left` remain.
    void scrub(const char* marks, float above, size_t left) {
        // The finger must already be down with the tool. The first mark left is looked up anew
        // each round, since scrubbing removes them. The limit of 100 ends a scrub that has no
        // effect; a failed ASSERT returns from this helper only, and the test goes on.
        for (int strokes = 0; player.findAll(marks).size() > left; ++strokes) {
            ASSERT_LT(strokes, 100) << marks;
            // With `above` at 70, a mark centred at y 300 is stroked from y 400 down to y 340.
            const Vec2 over = player.find(marks).centre() + Vec2{0, above};
            player.slideTo(over + Vec2{30, 30}, kBrisk);
            player.slideTo(over - Vec2{30, 30}, kBrisk);
        }
    }

    Player player;
};

TEST_F(RoomCleaning, ClothesThenCobwebsThenDirt) {
    EXPECT_EQ(player.count("host SET_GAME_SCREEN_NAME Glimmerwoodia_Room_Cleaning"), 1);
    player.keepShot("Room_Cleaning_0");
    putAway({3, 1, 4});
    // Three cloths and a long wait are not enough: the duster depends on the fourth cloth, not on
    // time.
    player.wait(5);
    EXPECT_FALSE(player.sees(kDuster));
    player.keepShot("Room_Cleaning_basket");
    putAway({2});
    player.wait(4.1);
    EXPECT_FALSE(player.sees(kBasket));
    EXPECT_FALSE(player.sees("*_cloth *"));

    player.down(player.find(kDuster).centre());
    scrub(kCobweb, 0, 2);
    player.keepShot("Room_Cleaning_mid");
    scrub(kCobweb, 0, 0);
    player.up();
    // The duster has been rubbed about the room, yet the stains must be untouched, as they are the
    // mop's work.
    EXPECT_EQ(player.findAll(kDirt).size(), 4);
    player.wait(4.1);
    EXPECT_FALSE(player.sees(kDuster));

    player.down(player.find(kMop).centre());
    scrub(kDirt, 70, 3);
    player.keepShot("Room_Cleaning_mop");
    scrub(kDirt, 70, 0);
    player.up();
    player.keepShot("Room_Cleaning_end");
    // Together the two waits pin the completion between 0.8 and 1.1 seconds after the last stain.
    player.wait(0.8);
    EXPECT_FALSE(player.seesCompletion());
    player.wait(0.3);
    EXPECT_TRUE(player.seesCompletion());
    player.wait(3);
    player.keepShot("Room_Cleaning_done");
    EXPECT_FALSE(player.sees(kMop));
    EXPECT_EQ(player.count("sound cheering.mp3"), 1);
}

TEST_F(RoomCleaning, ADroppedClothWaitsForTheNextStrokeAndTheHandShowsTheWay) {
    constexpr Vec2 kDropped{400, 700};
    player.drag({cloth(1), kDropped});
    EXPECT_LT((cloth(1) - kDropped).length(), 1);
    EXPECT_EQ(player.findAll("*_cloth *").back().centre(), cloth(1)) << "drawn above the others";
    // The hand may still be showing from before the drop, so it has to go first; only a fresh one
    // shows whether it starts at the cloth's new place.
    player.waitUntil([&] { return !player.sees("Hint_hand.png"); });
    player.waitUntil([&] { return player.sees("Hint_hand.png"); }, 2.1);
    EXPECT_LT((player.find("Hint_hand.png").centre() - kDropped).length(), 60);

    // This stroke begins 300 units to the right of the dropped cloth and still carries it.
    player.drag({{700, 700}, player.find(kBasket).centre()});
    EXPECT_TRUE(player.find(kBasket).box.contains(cloth(1)));

    putAway({2, 3, 4});
    player.wait(1.1);
    // These looks span three and a half seconds, longer than the 2.1 in which the hand came above,
    // so a hint that was merely late would be caught.
    for (int look = 0; look < 8; ++look) {
        EXPECT_FALSE(player.sees("Hint_hand.png"));
        player.wait(0.5);
    }
}

TEST_F(RoomCleaning, AClothLetGoBeyondTheWindowCanStillBePutAway) {
    player.drag({cloth(1), {1000, 800}});
    player.drag({cloth(2), player.find(kBasket).centre()});
    const Rect first = player.find("*_cloth 1.png").box;
    EXPECT_NEAR(first.right, 768, 0.01) << "wholly in view, and as near to the finger as it can be";
    // Cloth 2 is left out because it is already in the basket; the duster then proves that all
    // four were counted.
    putAway({1, 3, 4});
    player.wait(4.1);
    EXPECT_TRUE(player.sees(kDuster));
}

// Each cobweb, stain and cloth lies over those before it, and the hand that shows the first cloth the way
// lies among them.
TEST_F(RoomCleaning, TheMessLiesInTheOrderItWasMade) {
    player.waitUntil([&] { return player.sees("Hint_hand.png"); }, 2.1);
    std::vector<std::string> seen;
    for (const Seen& each : player.look()) {
        if (each.picture.find("_cloth ") != std::string::npos || each.picture.ends_with("_jali.png") ||
            each.picture.find("_dart ") != std::string::npos || each.picture == "Hint_hand.png") {
            // Keeps what follows the last underscore, so "Hint_hand.png" becomes "hand.png".
            seen.push_back(each.picture.substr(each.picture.find_last_of('_') + 1));
        }
    }
    EXPECT_THAT(seen, testing::ElementsAre("jali.png", "dart 1.png", "cloth 1.png", "hand.png", "jali.png",
                                           "dart 2.png", "cloth 2.png", "jali.png", "dart 3.png",
                                           "cloth 3.png", "jali.png", "dart 4.png", "cloth 4.png"));
}

TEST_F(RoomCleaning, ACobwebGoesWithTheFiftyFirstMove) {
    putAway({1, 2, 3, 4});
    player.wait(4.1);
    // The duster's box is just clear of the cobweb under the bed here, and meets it a little higher.
    player.down(player.find(kDuster).centre());
    // Two boxes just touch when their centres are half their summed heights apart. If those
    // heights were 100 and 140, the edge would be 451 - 120 = 331, so a finger at 326 keeps clear
    // and one at 336 overlaps.
    const float edge = 451 - (player.find(kCobweb).box.size().y + player.find(kDuster).box.size().y) / 2;
    player.slideTo({568, edge - 5});
    // The finger alternates between 6 and 5 units past the edge, so that each call really moves
    // it. The count is checked before each move: all four cobwebs must outlast fifty moves, and
    // the fifty-first takes one.
    for (int move = 1; move <= 51; ++move) {
        ASSERT_EQ(player.findAll(kCobweb).size(), 4) << move;
        player.move({568, edge + 5 + static_cast<float>(move % 2)});
    }
    EXPECT_EQ(player.findAll(kCobweb).size(), 3);
}

TEST_F(RoomCleaning, AToolCaughtOnItsWayInStaysWhereItIsPutAndWhollyInView) {
    putAway({1, 2, 3, 4});
    // Catches the duster while it is still sliding in, as soon as its left edge is inside 740 and
    // the finger at 750 can land on it.
    player.waitUntil([&] { return player.sees(kDuster) && player.find(kDuster).box.left < 740; });
    player.drag({{750, 160}, {10, 160}}, 60);
    player.wait(3);
    const Rect duster = player.find(kDuster).box;
    EXPECT_NEAR(duster.left, 0, 0.5) << "as near to the finger as it can be";
    EXPECT_NEAR(duster.centre().y, 160, 0.5);
}

}  // namespace
}  // namespace test
