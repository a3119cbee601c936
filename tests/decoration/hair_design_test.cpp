/*
 * Tests the hair scene, where tapping an arrow step by step finishes a design and the fourth
 * design goes on to dyes and ornaments. The first test walks through the four designs and compares
 * the screen before and after each tap. The others bring the last design to its end with
 * styleTheLastDesign() and then check what the dye buttons set going. Their waits are tuned to the
 * movements of the colour panel and the ornaments, so they depend on each other.
 */
#include "support/player.h"

namespace test {
namespace {

constexpr const char* kArrow = "*_HairDesign_Arrow_*";

/// How much has changed in the square about the tapped arrow, leaving out the arrow then and now.
double changeAround(Vec2 tapped, Vec2 next, const drive::Snapshot& before, drive::Snapshot after) {
    // Pixels within this distance of either arrow are copied back from the earlier picture, so a
    // moving arrow does not count as changed hair.
    constexpr float kArrowReach = 58;
    constexpr float kNear = 100;
    for (int row = 0; row < after.height; ++row) {
        for (int column = 0; column < after.width; ++column) {
            // Rows run from the top down but the y of a point runs upwards, so row 0 lies at the
            // full height.
            const Vec2 point{static_cast<float>(column), static_cast<float>(after.height - row)};
            if (std::min((point - tapped).length(), (point - next).length()) > kArrowReach) continue;
            after.pixels[row * after.width + column] = before.pixels[row * after.width + column];
        }
    }
    return difference(before, after,
                      {tapped.x - kNear, tapped.y - kNear, tapped.x + kNear, tapped.y + kNear});
}

class HairDesign : public testing::Test {
protected:
    HairDesign() { player.openBeautyLevel(16); }

    void open(int design) {
        player.tap(numbered("*_Level_Hair_%d.png", design));
        player.waitForScreen("Girl_HairDesign");
    }

    // Taps on until no arrow is left, then gives the colour panel time to arrive.
    void styleTheLastDesign() {
        open(4);
        while (player.sees(kArrow)) player.tap(kArrow);
        player.wait(1.1);
    }

    Player player;
};

TEST_F(HairDesign, EveryTapOfEveryDesignChangesTheHairAtTheArrow) {
    player.keepShot("Girl_HairDesign_LEVEL_SCREEN_mid");
    for (const auto& [design, taps] : {std::pair{1, 14}, {2, 13}, {3, 13}, {4, 8}}) {
        player.takeEvents();
        open(design);
        EXPECT_EQ(player.count("host SET_GAME_SCREEN_NAME Glimmerwoodia_Girl_HairDesign"), 1);
        player.tap(Vec2{350, 760});  // On the hair, but beside the arrow.
        EXPECT_TRUE(player.sees(numbered("*_Level_%d_Default_Hair.png", design)));

        for (int tap = 1; tap <= taps; ++tap) {
            player.keepShot(numbered("Girl_HairDesign_%d_%d", design, tap - 1));
            const Vec2 arrow = player.find(kArrow).centre();
            const drive::Snapshot before = player.snapshot();
            player.tap(arrow);
            ASSERT_TRUE(player.sees(numbered("*_Level_%d_Tap_%d.png", design, tap)));
            // After the last tap there is no arrow to look for, so the old place stands in for the
            // next one.
            const Vec2 next = tap < taps ? player.find(kArrow).centre() : arrow;
            EXPECT_GT(changeAround(arrow, next, before, player.snapshot()), 0.005)
                << design << ", tap " << tap;
            if (design == 2 && tap == 7) player.keepShot("Girl_HairDesign_mid");
            if (tap == taps) player.tap(arrow);  // Where the arrow has just vanished.
        }
        EXPECT_FALSE(player.sees(kArrow));
        // The tap beside the arrow and the one after it vanished must both be silent: 14 sounds
        // for the first design, though it was tapped 16 times.
        EXPECT_EQ(player.count("sound tap_sound.mp3"), taps);
        player.wait(1.1);
        // Only the last design goes on to the dyes.
        EXPECT_EQ(player.sees("*_Color_Panel.png"), design == 4);
        player.keepShot(numbered("Girl_HairDesign_%d_%d", design, taps));
        player.leave();
        ASSERT_EQ(player.screen(), "Girl_HairDesign_LEVEL_SCREEN");
    }
    player.leave();
    EXPECT_EQ(player.screen(), "LevelScreen");
}

TEST_F(HairDesign, TwoDyesMakeWayForOrnamentsThatReplaceEachOther) {
    styleTheLastDesign();
    player.tap("*_Button_2.png");
    // One dye leaves the panel where it is; the second sends it away and brings the ornaments.
    player.wait(2.1);
    EXPECT_TRUE(player.sees("*_ExtraHair_Color.png"));
    EXPECT_FALSE(player.sees("*_4_Hair_Color.png"));
    player.keepShot("Girl_HairDesign_streaks");
    player.tap("*_Button_1.png");
    player.wait(2.1);
    EXPECT_TRUE(player.sees("*_4_Hair_Color.png"));
    EXPECT_FALSE(player.sees("*_Color_Panel.png"));
    EXPECT_FALSE(player.sees("*_ClipArt_Use_*"));

    for (int item = 1; item <= 5; ++item) {
        player.tap(numbered("*_ClipArt_Panel_%d.png", item));
        EXPECT_TRUE(player.sees(numbered("*_ClipArt_Use_%d.png", item)));
        // One ornament at a time, so each choice must have taken the former away.
        EXPECT_EQ(player.findAll("*_ClipArt_Use_*").size(), 1);
        player.keepShot(numbered("Girl_HairDesign_ornament_%d", item));
    }
}

TEST_F(HairDesign, ADyeTappedOnItsWayOutSetsItOffAgainAndTheOrnamentsWithIt) {
    constexpr const char* kOrnament = "*_ClipArt_Panel_1.png";
    constexpr float kOrnamentsX = 682;
    styleTheLastDesign();
    player.tap("*_Button_2.png");
    player.tap("*_Button_1.png");
    player.wait(0.4);
    ASSERT_TRUE(player.sees("*_Color_Panel.png")) << "it first draws back before it goes";
    player.tap("*_Button_1.png");
    // The second tap on the same dye lays on another layer of colour while the panel is already
    // leaving.
    EXPECT_EQ(player.findAll("*_4_Hair_Color.png").size(), 2);

    // Counting the waits, this is 1.05 after the first tap on the dye but only 0.65 after the
    // second. The panel is still there, so the second tap has started its way out afresh.
    player.wait(0.65);  // The first way out would be over.
    EXPECT_TRUE(player.sees("*_Color_Panel.png"));
    player.wait(0.4);
    EXPECT_FALSE(player.sees("*_Color_Panel.png"));
    // Now 2.05 after the first tap and 1.65 after the second. The last wait brings the second to
    // 2.05, and only then are the ornaments in place.
    player.wait(0.6);  // The ornaments sent for first would have arrived; these have hardly set off.
    EXPECT_FALSE(player.sees(kOrnament));
    player.wait(0.4);
    EXPECT_NEAR(player.find(kOrnament).centre().x, kOrnamentsX, 0.1);
}

TEST_F(HairDesign, DrummingOnADyeLeavesTheOrnamentsInTheirPlace) {
    styleTheLastDesign();
    // The same dye again and again also counts as a second one and sends the panel off. The
    // further taps must not push the ornaments past their place.
    for (int tap = 0; tap < 6; ++tap) player.tap("*_Button_1.png");
    player.wait(1.1);
    EXPECT_FALSE(player.sees("*_Color_Panel.png"));
    player.wait(1);
    EXPECT_NEAR(player.find("*_ClipArt_Panel_1.png").centre().x, 682, 0.1);
}

}  // namespace
}  // namespace test
