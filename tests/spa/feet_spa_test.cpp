/*
 * Plays the feet spa by aiming at nails found on the screen, and checks by comparing snapshots of
 * the big and the little toe's nail. The two nails serve as a pair: one that a stroke has touched
 * must change, while the other must stay as it was. Colours come last and can be changed again and
 * again, so no test waits for an ending. The later tests scribble through the first steps to reach
 * the tool they are about.
 */
#include "spa/spa_player.h"

namespace test {
namespace {

constexpr Vec2 kRemoverReach{-50, 150};
constexpr Vec2 kBrushReach{-110, -110};
constexpr Rect kBigNail{205, 720, 250, 765};
constexpr Rect kLittleNail{562, 608, 580, 626};

/// A stroke across the big toe's nail, after which the tool is laid aside.
void strokeBigNail(Player& player, Vec2 reach) {
    // Taking `reach` off each point puts the working end, not the finger, on the nail: it crosses
    // from x 200 to 250 at height 742, inside `kBigNail`, and then leaves downwards to (230, 400).
    player.drag({Vec2{200, 742} - reach, Vec2{250, 742} - reach, Vec2{230, 400} - reach});
}

/// Plays the first steps by scribbling, and lets the last cheer die down.
void scribbleThrough(SpaPlayer& player, int lastTool) {
    player.open();
    player.scribbleSteps(1, lastTool);
    player.wait(5);
}

/// Colour buttons are out of sight from the pick until the first stroke on a nail.
void pickColour(SpaPlayer& player, int tool) {
    player.pick(tool);
    player.wait(0.3);
    EXPECT_FALSE(player.sees(player.button(tool)));
}

TEST(FeetSpa, IsPlayedThroughTwoColoursByAimingAtWhatCanBeSeen) {
    SpaPlayer player(kFeetSpa);
    player.open();
    player.keepShot("FeetSpa_0");
    player.wash(1, {180, 360, 590, 720}, 41);
    EXPECT_FALSE(player.sees("*_Dirt.png"));

    const auto nails = player.findAll("*_nail_darty_*");
    player.playStep(4, [&] {
        // The first nail is done alone so that the picture shows a half-finished step; the second
        // visit covers all of them.
        player.visit({nails[0]}, kRemoverReach);
        player.keepShot("FeetSpa_remover");
        player.visit(nails, kRemoverReach);
    });
    player.playStep(5, [&] {
        player.visitAll("*_nail_cut_1.png", {-60, -110});
        player.keepShot("FeetSpa_cutter");
        player.visitAll("*_nail_cut_*", {-60, -110});
    });
    EXPECT_EQ(player.count("sound nail cutter.mp3"), 5);
    EXPECT_EQ(player.find("*_tab_bg_*").opacity, 255);

    player.pick(6);
    player.visit({nails[3]});
    // The pour runs on by itself once started. Over 4, 8 and 13 seconds the test follows it, and
    // the next tool's button must stay dim until it has ended.
    player.wait(4);
    player.keepShot("FeetSpa_pour");
    EXPECT_EQ(player.count("sound water.mp3"), 1);
    EXPECT_EQ(player.find(player.button(7)).opacity, 150);
    player.wait(4);
    player.keepShot("FeetSpa_poured");
    player.wait(5);
    EXPECT_EQ(player.find(player.button(7)).opacity, 255);
    EXPECT_FALSE(player.sees("*_tab_bg_*") || player.sees("*_water_*") || player.sees("*_bottel_*"));
    player.keepShot("FeetSpa_6");

    for (const int tool : {7, 11}) {
        const auto before = player.snapshot();
        player.takeEvents();
        pickColour(player, tool);
        player.visit({nails[0]}, kBrushReach);
        player.wait(0.5);
        player.keepShot(numbered("FeetSpa_%d_brush", tool));
        player.visit(nails, kBrushReach);
        player.wait(5);
        player.keepShot(numbered("FeetSpa_%d", tool));
        // Tools 7 and 11 carry polish 1 and 5, hence the 6 taken off.
        EXPECT_FALSE(player.sees(numbered("*_nailpolish_%d_use.png", tool - 6))) << "the brush has gone home";
        EXPECT_GE(player.count("particles *"), 1);
        EXPECT_GT(difference(before, player.snapshot(), kLittleNail), 0.5);
    }
    EXPECT_FALSE(player.seesCompletion());
}

TEST(FeetSpa, PickingTheRemoverAgainKeepsWhatIsWipedAndWhatIsNot) {
    SpaPlayer player(kFeetSpa);
    scribbleThrough(player, 3);
    const auto unwiped = player.snapshot();
    player.pick(4);
    strokeBigNail(player, kRemoverReach);
    // A second pick must neither undo the wiped big nail nor finish the little one, which the
    // stroke never reached.
    player.pick(4);
    EXPECT_GT(difference(unwiped, player.snapshot(), kBigNail), 0.5);
    EXPECT_LT(difference(unwiped, player.snapshot(), kLittleNail), 0.1);
}

TEST(FeetSpa, AScribblerWhoWillNotWaitForThePourCanPaintAndChangeColourHalfWay) {
    SpaPlayer player(kFeetSpa);
    scribbleThrough(player, 5);
    player.pick(6);
    // Stops as soon as the water shows, so the colour is picked while the pour is still under way.
    player.scribble([&] { return player.sees("*_water_2_use.png"); });
    pickColour(player, 7);
    EXPECT_TRUE(player.sees("*_bottel_*"));
    // Longer than the 13 seconds in which the undisturbed pour above is over.
    player.wait(14);
    EXPECT_FALSE(player.sees(player.button(7))) << "a button that does nothing must not light up";

    const auto bare = player.snapshot();
    strokeBigNail(player, kBrushReach);
    EXPECT_GT(difference(bare, player.snapshot(), kBigNail), 0.5);
    EXPECT_LT(difference(bare, player.snapshot(), kLittleNail), 0.1);

    pickColour(player, 8);
    // Compared with the bare nails, not with the painted ones: a new colour, picked before all
    // nails are done, takes the old paint off.
    EXPECT_LT(difference(bare, player.snapshot(), kBigNail), 0.1);
    EXPECT_FALSE(player.sees("*_nailpolish_1_use.png"));
    const auto scribbleOnColour = [&] {
        const auto before = player.snapshot();
        // Without this, particles counted earlier would end the scribble below before it had
        // painted anything.
        player.takeEvents();
        player.scribble([&] { return player.count("particles *") > 0; });
        player.wait(4);
        EXPECT_GT(difference(before, player.snapshot(), kLittleNail), 0.5);
    };
    scribbleOnColour();
    pickColour(player, 9);
    scribbleOnColour();
    EXPECT_FALSE(player.isLoopSounding());
}

}  // namespace
}  // namespace test
