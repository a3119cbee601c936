/*
 * Follows the jewellery level through its necklace designs and through the ring, which is chosen,
 * cut from a gold bar, decorated and boxed. The helpers are chained: chooseRing() leads to the
 * bar, cutRingOut() to the decoration and boxRingWithOneStone() to the box, each starting on the
 * screen where the one before it ends. Wardrobes for the necklaces, the ring and the box use these
 * paths as their way in, so the common item checks run on them too. The remaining tests look at
 * what is kept between stages, rings and visits.
 */
#include "decoration/decoration_player.h"

namespace test {
namespace {

constexpr int kJewelleryLevel = 10;
constexpr const char* kRingHub = "Girl_Ring_Maker_LEVEL_SCREEN";
constexpr const char* kHint = "Glimmerwoodia_Round_Hint.png";
constexpr const char* kChisel = "*_Khilo_*";
constexpr const char* kHammer = "*_Hathodo_*";

/// Taps a card or tile once all have arrived, and waits for the screen behind it.
void enter(Player& player, const std::string& card, const std::string& screen) {
    // The cards are still moving in before this; a tap needs them at rest.
    player.wait(2.6);
    player.keepShot(player.screen() + "_mid");
    player.tap(card);
    player.waitForScreen(screen);
}

void openDesign(Player& player, int design) {
    enter(player, numbered("*_NecklessDesign_Level_%d.png", design), "Girl_NecklessDesign");
}

// The design is filled in here, while the numbers for category and item stay open. For design 2
// the worn pattern becomes *_Level_2_Use_Item_%d_%d.png, and the keys begin with lock[2], so each
// design has its own locks. The lambda holds the design by value because it runs after this
// function has returned.
Wardrobe necklace(int design) {
    return {.open =
                [design](Player& player) {
                    player.openBeautyLevel(kJewelleryLevel);
                    enter(player, "*Jewellery_Level_1.png", "Girl_NecklessDesign_LEVEL_SCREEN");
                    openDesign(player, design);
                },
            .lastCategory = 4,
            .items = 6,
            .locked = {2, 4, 6},
            .categoryButton = "*_NecklessDesign_Button_%d.png",
            .itemButton = "*_NecklessDesign_Panel_Item_%d_%d.png",
            .worn = numbered("*_Level_%d", design) + "_Use_Item_%d_%d.png",
            .lockKey = numbered("GlimmerwoodiaGirl_NecklessDesign_Item_lock[%d]", design) + "[%d][%d]"};
}

/// On the ring hub: tries the three other tiles, then opens this stage.
void openStage(Player& player, int stage, const std::string& screen) {
    ASSERT_EQ(player.screen(), kRingHub);
    player.wait(2.6);
    const auto others = player.findAll("*_Desable.png");
    // Just one of the four tiles is enabled at a time, so finding three others also shows how far
    // the ring has come.
    EXPECT_EQ(others.size(), 3);
    player.takeEvents();
    for (const Seen& tile : others) player.tap(tile.centre());
    // Tiles of other stages must not answer, not even with a sound.
    EXPECT_THAT(player.events(), testing::IsEmpty());
    enter(player, numbered("*_Level_%d_Enable.png", stage), screen);
    // The events were cleared before the taps on the other tiles, so this one sound belongs to the
    // enabled tile.
    EXPECT_EQ(player.count("sound *"), 1);
}

void chooseRing(Player& player, int ring) {
    player.openBeautyLevel(kJewelleryLevel);
    enter(player, "*Jewellery_Level_2.png", kRingHub);
    openStage(player, 1, "Girl_Ring_Maker_RingChoose");
    player.wait(1.6);
    // The first ring hangs wholly above the second, so a tap on one cannot fall on the other.
    EXPECT_GT(player.find("*_Choose_Ring_1.png").box.bottom, player.find("*_Choose_Ring_2.png").box.top);
    player.takeEvents();
    enter(player, numbered("*_Choose_Ring_%d.png", ring), "Girl_Ring_Maker_GoldBarCut");
    EXPECT_EQ(player.count("sound *"), 0);
}

void strike(Player& player) {
    const Vec2 spot = player.find(kHint).centre();
    // Brings the chisel in from the left and lets go on the hint, which is looked up anew because
    // the strike has to meet the spot now marked.
    player.drag({spot - Vec2{60, 0}, spot});
}

/// From the first strike to the ring decoration.
void cutRingOut(Player& player) {
    // Six strikes free the ring, and each needs its hammering to end before the next hint can be
    // used.
    for (int piece = 1; piece <= 6; ++piece) {
        strike(player);
        player.wait(1.3);
    }
    player.wait(1.5);
    player.tap("Menu-Button.png");
    player.waitForScreen(kRingHub);
    // The third stage is open now, which openStage() confirms through the tiles.
    openStage(player, 3, "Girl_RingDecoration");
}

// Pictures of the third category also carry the ring's number, between category and item: item 4
// on ring 2 is *_RingDecoration_Use_Item_3_2_4.png.
Wardrobe ringParts(int ring) {
    return {.open =
                [ring](Player& player) {
                    chooseRing(player, ring);
                    cutRingOut(player);
                },
            .lastCategory = 3,
            .items = 6,
            .locked = {2, 4, 6},
            .categoryButton = "*_RingDecoration_Button_%d.png",
            .itemButton = "*_RingDecoration_Panel_Item_%d_%d.png",
            .worn = "*_RingDecoration_Use_Item_%d_%d.png",
            .wornInstead = {{3, "*_RingDecoration_Use_Item_%d_" + std::to_string(ring) + "_%d.png"}},
            .lockKey = "GlimmerwoodiaGirl_RingDecoration_Item_lock[%d][%d]"};
}

/// Taps a category, then one of the items that are in view without scrolling.
void putOn(Player& player, int category, int item) {
    player.tap(numbered("*Decoration_Button_%d.png", category));
    player.wait(0.8);
    player.tap(numbered("*Decoration_Panel_Item_%d_%d.png", category, item));
    player.wait(3);
}

/// From the ring decoration to the box: the same change three times is enough.
void boxRingWithOneStone(Player& player) {
    // Putting on the same stone again counts as a change, and three changes open the box stage.
    for (int change = 1; change <= 3; ++change) putOn(player, 1, 1);
    player.leave();
    openStage(player, 4, "Girl_RingBoxDecoration");
}

// The way in makes ring 1 and gives it one stone. A print is named after the box under it, so a
// star stands for that number. Whatever category is rewarded here, the keys lock[1][1] to
// lock[1][10] of the ring decoration are written as well.
Wardrobe boxParts() {
    Wardrobe box{.open =
                     [](Player& player) {
                         ringParts(1).open(player);
                         boxRingWithOneStone(player);
                     },
                 .lastCategory = 4,
                 .items = 4,
                 .locked = {2, 4},
                 .categoryButton = "*_RingBoxDecoration_Button_%d.png",
                 .itemButton = "*_RingBoxDecoration_Panel_Item_%d_%d.png",
                 .worn = "*_RingBoxDecoration_Use_Item_%d_%d.png",
                 .wornInstead = {{4, "*_RingBoxDecoration_Use_Item_%d_*_%d.png"}},
                 .lockKey = "GlimmerwoodiaGirl_RingBoxDecoration_Item_lock[%d][%d]"};
    // The ring decoration still counts as open, at its first category.
    for (int item = 1; item <= 10; ++item)
        box.alsoRewarded.push_back(numbered(ringParts(1).lockKey, 1, item));
    return box;
}

TEST(Jewellery, OnceTheBannerIsKnownATapCountsWhereTheCardIsDrawn) {
    Player player;
    player.openBeautyLevel(kJewelleryLevel);
    player.wait(2.6);
    player.setBannerScale(0.9);
    player.wait(0.5);
    const Rect ring = player.find("*Jewellery_Level_2.png").box;
    player.takeEvents();
    // Below the card as it is drawn now. The second tap, 8 under its upper edge, must count.
    player.tap(Vec2{ring.centre().x, ring.bottom - 8});
    player.wait(1);
    EXPECT_THAT(player.events(), testing::IsEmpty()) << "a miss does nothing";
    EXPECT_EQ(player.screen(), "Girl_Jewellery_LEVEL_SCREEN");
    player.tap(Vec2{ring.centre().x, ring.top - 8});
    player.waitForScreen(kRingHub);
}

class NecklaceDesign : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Jewellery, NecklaceDesign, testing::Values(1, 2, 3));

TEST_P(NecklaceDesign, EveryItemGoesOnOrWaitsForItsReward) {
    playEveryItem(necklace(GetParam()));
}

TEST(Jewellery, ANecklaceRewardHoldsForItsOwnDesignOnly) {
    DecorationPlayer player(necklace(1));
    EXPECT_EQ(player.count("host SET_GAME_SCREEN_NAME Glimmerwoodia_Girl_NecklessDesign"), 1);
    player.keepShot("Girl_NecklessDesign_0");
    // Item 1 is free in these three categories. Item 2 of the second category is locked, so
    // putting it on earns the reward that is looked for below.
    for (const int category : {1, 3, 4}) player.wear(category, 1);
    player.wear(2, 2);
    player.keepShot("Girl_NecklessDesign_mid");

    for (const int design : {2, 1}) {
        player.leave();
        openDesign(player, design);
        // A necklace starts bare on each visit, also the design that was decorated before; only
        // the unlocked items are kept.
        EXPECT_FALSE(player.sees("*_Use_Item_*"));
        player.choose(2);
        // Design 2 still shows the lock, while design 1 has kept its reward.
        EXPECT_EQ(player.seesBadgeOn(2), design != 1);
    }
    player.leave();
    // From the design cards the way back leads straight to the level screen, past the jewellery
    // cards.
    player.leave();
    EXPECT_EQ(player.screen(), "LevelScreen");
}

TEST(Jewellery, AnItemGoesWhereItWasChosenWhateverIsTappedWhileItFlies) {
    DecorationPlayer player(necklace(3));
    player.choose(1);
    player.tapItem(3);
    player.tapItem(2);  // Locked: it may neither go on nor stand in for the item on its way.
    player.tap("*_NecklessDesign_Button_2.png");
    player.wait(1.5);
    EXPECT_TRUE(player.wears(1, 3));
    // Neither the locked item nor a second copy in the other category may be on.
    EXPECT_THAT(player.picturesWorn(), testing::SizeIs(1));
}

class Ring : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Jewellery, Ring, testing::Values(1, 2));

TEST_P(Ring, EveryItemGoesOnOrWaitsForItsReward) {
    playEveryItem(ringParts(GetParam()));
}

TEST_P(Ring, IsMadeStageByStageAndEndsInItsBox) {
    const int ring = GetParam();
    DecorationPlayer player(ringParts(ring));
    player.keepShot("Girl_RingDecoration_0");
    player.wear(1, 1);
    player.wear(2, 1);
    // Asks for a reward but changes nothing. The ring has had two changes, so after leaving, the
    // third stage must still be the open one.
    player.tapItem(2);  // Locked, so no third change.
    player.leave();
    openStage(player, 3, "Girl_RingDecoration");

    player.wear(1, 3);
    // Item 2 is locked and is earned first. With the stones tapped next, the ring has changes
    // enough for the box.
    player.wear(3, 2);
    player.choose(2);
    player.tapItem(3);
    player.tapItem(2);  // Neither this nor the next tap may change the stones that are on their way.
    player.tap("*_RingDecoration_Button_3.png");
    player.wait(4);
    player.keepShot("Girl_RingDecoration_mid");
    player.leave();
    openStage(player, 4, "Girl_RingBoxDecoration");

    player.keepShot("Girl_RingBoxDecoration_0");
    EXPECT_TRUE(player.sees(numbered("*_Use_Ring_%d.png", ring)));
    // The box shows the ring with its decoration pictures, so the ring's own wardrobe can still
    // tell what is on it.
    EXPECT_TRUE(player.wears(1, 3));
    EXPECT_TRUE(player.wears(2, 3));
    EXPECT_TRUE(player.wears(3, 2));
    // Items 1 and 3 are both free in the box, and using one for each ring covers both.
    for (int category = 1; category <= 4; ++category) putOn(player, category, ring == 1 ? 1 : 3);
    EXPECT_EQ(player.findAll("*_RingBoxDecoration_Use_Item_*").size(), 4);
    player.keepShot("Girl_RingBoxDecoration_mid");

    player.leave();
    // The box stage stays open after it has been left.
    openStage(player, 4, "Girl_RingBoxDecoration");
    player.leave();
    player.leave();

    // A new visit starts at the first stage. The next ring is given a new large stone, and keeps the small
    // stones and the metal of this one.
    ringParts(3 - ring).open(player);
    boxRingWithOneStone(player);
    EXPECT_TRUE(player.sees(numbered("*_Use_Ring_%d.png", 3 - ring)));
    // Written out because this player's wardrobe still names the pictures of the first ring. After
    // ring 1 the picture sought is *_RingDecoration_Use_Item_3_2_2.png: the same metal, drawn for
    // the other ring.
    EXPECT_TRUE(player.sees(numbered("*_RingDecoration_Use_Item_3_%d_2.png", 3 - ring)));
    EXPECT_TRUE(player.wears(2, 3));
    // The large stone is the one that boxRingWithOneStone() put on; the former stone 3 must have
    // given way.
    EXPECT_TRUE(player.wears(1, 1));
    EXPECT_FALSE(player.wears(1, 3));
}

TEST_P(Ring, ComesFurtherOutOfTheBarWithEachOfSixStrikes) {
    Player player;
    chooseRing(player, GetParam());
    // Leaving before the first strike and coming back shows that the second stage is open and
    // still has the chosen ring.
    player.leave();
    openStage(player, 2, "Girl_Ring_Maker_GoldBarCut");
    EXPECT_TRUE(player.sees(numbered("*_Use_Ring_%d.png", GetParam())));
    player.keepShot("Girl_Ring_Maker_GoldBarCut_0");
    // Nothing else stirs on this part of the bar.
    constexpr Rect kBarBelowTheSpots{240, 260, 530, 560};
    const auto still = player.snapshot();
    player.wait(1.5);
    // Nothing was touched between the two pictures, so a difference can come only from the scene's
    // own movement.
    EXPECT_GT(difference(still, player.snapshot(), kBarBelowTheSpots), 0.002) << "it twinkles over the bar";
    player.drag({{600, 100}, {700, 100}});
    // Only a chisel let go near the hint calls the hammer.
    EXPECT_FALSE(player.sees(kHammer)) << "the chisel is far from the spot";
    if (GetParam() == 2) player.tap("Setting-Button.png");  // The panel must end open either way.

    constexpr Rect kRing{270, 270, 500, 580};
    for (int piece = 1; piece <= 6; ++piece) {
        SCOPED_TRACE(piece);
        // The bar has a picture for each piece still to be struck, and it must be the next in
        // turn.
        EXPECT_TRUE(player.sees(numbered("*_GoldBar_%d.png", piece)));
        EXPECT_FALSE(player.seesCompletion());
        const auto before = player.snapshot();
        strike(player);
        const Vec2 chisel = player.find(kChisel).centre();
        player.wait(0.35);
        if (piece == 4) player.keepShot("Girl_Ring_Maker_GoldBarCut_mid");
        // A drag during the hammering must not carry the chisel off.
        player.drag({{300, 500}, {380, 600}});
        EXPECT_EQ(player.find(kChisel).centre(), chisel) << "it stays put under the hammer";
        EXPECT_TRUE(player.sees(kHammer)) << "even right after the last strike";
        // The chisel returns to its first picture when the blow is over, and only then is the ring
        // compared with how it looked before.
        player.waitUntil([&] { return player.sees("*_Khilo_1.png"); });
        EXPECT_GT(difference(before, player.snapshot(), kRing), 0.02);
    }
    player.wait(1.5);
    player.keepShot("Girl_Ring_Maker_GoldBarCut_end");
    // Completion shows only after the sixth strike; the loop has checked before each one that it
    // was not there yet.
    EXPECT_TRUE(player.seesCompletion());
    EXPECT_FALSE(player.sees(kChisel) || player.sees(kHint));
    EXPECT_EQ(player.count("host showRatingBarDialog"), 1);
    player.tap("Menu-Button.png");
    player.waitForScreen(kRingHub);
}

// A touch on the ring shows it as it is. Only a colour put on changes it, and that colour goes into the box,
// also from a later ring that was given none.
TEST(Jewellery, TheRingShowsNoColourButTheOnePutOn) {
    constexpr const char* kColour = "*_RingDecoration_Use_Item_3_*";
    constexpr const char* kGleam = "GlimmerwoodiaGirl_RingDecoration_Use_Item_3_5.png";
    constexpr const char* kSecondColour = "GlimmerwoodiaGirl_RingDecoration_Use_Item_3_1_2.png";
    DecorationPlayer player(ringParts(1));
    // Checks the colour before, during and after a touch, so the press and the release are sent
    // separately.
    const auto touchTheRing = [&](const std::string& shown) {
        ASSERT_EQ(player.find(kColour).picture, shown);
        player.down(player.find(kColour).centre());
        EXPECT_EQ(player.find(kColour).picture, shown) << "while pressed";
        player.up();
        player.wait(1);
        EXPECT_EQ(player.find(kColour).picture, shown) << "once let go";
    };
    const auto boxTheRing = [&] {
        player.leave();
        openStage(player, 4, "Girl_RingBoxDecoration");
        // Asked after both visits, though only the first one puts this colour on.
        EXPECT_TRUE(player.sees(kSecondColour));
        player.leave();
        player.leave();
    };

    touchTheRing(kGleam);
    player.wear(3, 2);
    touchTheRing(kSecondColour);
    // With the colour these two make three changes, enough for the box.
    player.wear(1, 1);
    player.wear(2, 1);
    boxTheRing();

    // On a new visit the ring starts with the gleam again, whatever colour the last one was given.
    ringParts(1).open(player);
    touchTheRing(kGleam);
    // The player still has category 2 noted from the first visit, so wear() alone would not tap it
    // again.
    player.choose(2);  // The item list comes in only with a category tap.
    // Three free stones make up the three changes without touching the colour.
    for (const int stone : {1, 3, 5}) player.wear(2, stone);
    boxTheRing();
}

TEST(Jewellery, EveryBoxItemGoesOnOrWaitsForItsReward) {
    playEveryItem(boxParts());
}

TEST(Jewellery, APrintFitsTheBoxThatIsShowingAndGoesWithIt) {
    constexpr const char* kPrint = "*_RingBoxDecoration_Use_Item_4_%d_%d.png";
    DecorationPlayer player(boxParts());
    player.wear(4, 1);
    // Without a choice the scene shows box 4, so the first print is the one cut for that box.
    EXPECT_TRUE(player.sees(numbered(kPrint, 4, 1))) << "no box has been chosen yet";
    for (int box = 1; box <= 4; ++box) {
        player.wear(1, box);
        // A new box takes the print off, and it has to be chosen again.
        EXPECT_FALSE(player.sees("*_RingBoxDecoration_Use_Item_4_*"));
        for (int print = 1; print <= 4; ++print) {
            player.wear(4, print);
            // The first number is the box and the second the print, so each of the sixteen pairs
            // must have its own picture.
            EXPECT_TRUE(player.sees(numbered(kPrint, box, print)));
        }
    }
}

}  // namespace
}  // namespace test
