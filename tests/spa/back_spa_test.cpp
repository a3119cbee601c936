/*
 * Plays the back spa from the wash to the stones, with each step opening the way to the next and
 * the fifth stone in the tray ending the level. The first test aims by hand at what is drawn; the
 * others run through the earlier steps with scribbleSteps to reach the one they are about.
 */
#include "spa/spa_player.h"

namespace test {
namespace {

constexpr const char* kStone = "GlimmerwoodiaBackSpa_stone %d.png";

TEST(BackSpa, IsPlayedToTheEndByAimingAtWhatCanBeSeen) {
    SpaPlayer player(kBackSpa);
    player.open();
    player.keepShot("BackSpa_0");
    player.wash(1, {260, 290, 540, 630}, 18);

    // The checks run inside the step, because the strip being peeled is gone again once the step
    // is over.
    player.playStep(4, [&] {
        player.keepShot("BackSpa_stripe");
        player.visitAll("*_BackStripe.png");
        player.wait(1.2);
        EXPECT_TRUE(player.sees("*_wax_anim_2.png"));
        player.keepShot("BackSpa_peeling");
    });
    EXPECT_EQ(player.count("sound BrushRub.mp3"), 1);
    EXPECT_FALSE(player.sees("*_dust.png") || player.sees("*_BackStripe.png") || player.sees("*_wax_anim_*"));

    player.removePimples(5, "Tap sound.mp3");
    // No stone may be taken before its step begins. The count of four below would show it, as it
    // would a second tap on stone 1.
    player.tap(Vec2{406, 667});  // Where a stone will lie.
    player.pick(6);
    player.keepShot("BackSpa_stones");
    for (int stone = 1; stone <= 4; ++stone) player.tap(numbered(kStone, stone));
    player.wait(2);
    player.tap(numbered(kStone, 1));  // Already in the tray.
    EXPECT_EQ(player.count("sound Stone_in_Tray.mp3"), 4);
    EXPECT_FALSE(player.seesCompletion());

    player.tap(numbered(kStone, 5));
    player.wait(0.8);
    player.keepShot("BackSpa_tray");
    const auto placeOnTray = [&](int stone) {
        return player.find(numbered(kStone, stone)).box.centre() - player.find("*_plat.png").box.centre();
    };
    EXPECT_LT(placeOnTray(5).length(), 40);
    const Vec2 first = placeOnTray(1);
    // Stones and tray move towards one x, so the gap between them closes evenly: a stone 40 to the
    // side of the tray's centre is 30 from it after a quarter of the way, at an unchanged height.
    player.wait(0.45);  // A quarter of the way out.
    const Vec2 gone = placeOnTray(1);
    EXPECT_NEAR(gone.x, first.x * 0.75, 3) << "tray and stones all head for the same line beyond the edge";
    EXPECT_NEAR(gone.y, first.y, 0.5);

    player.wait(3);
    EXPECT_FALSE(player.sees("*_stone *") || player.sees("*_plat.png"));
    EXPECT_TRUE(player.seesCompletion());
    player.keepShot("BackSpa_end");
    player.tap("Menu-Button.png");
    player.waitForScreen("LevelScreen");
}

TEST(BackSpa, UnderABannerATapTakesTheStoneThatIsSeenThere) {
    SpaPlayer player(kBackSpa);
    // Set before the level opens, so the stones are laid out and touched under the shrunken screen
    // throughout.
    player.setBannerScale(0.9);
    player.open();
    player.scribbleSteps(1, 5);
    player.pick(6);
    for (int stone = 1; stone <= 5; ++stone) {
        player.tap(numbered(kStone, stone));
        player.wait(0.6);
        EXPECT_GT(player.find(numbered(kStone, stone)).centre().x, 600) << stone;
    }
}

TEST(BackSpa, TheShowerStaysUnderItsCeilingAndPickingItAgainKeepsTheProgress) {
    SpaPlayer player(kBackSpa);
    player.open();
    player.scribbleSteps(1, 1);
    player.pick(2);
    const auto showerHeightAt = [&](float y) {
        player.drag({{700, 500}, {700, y}});
        return player.find("*_Shower_Use.png").box.top;
    };
    const float ceiling = showerHeightAt(660);
    // Raising the finger from 660 to 950 lifts the shower no further, while at 600 it still hangs
    // lower.
    EXPECT_EQ(showerHeightAt(950), ceiling);
    EXPECT_LT(showerHeightAt(600), ceiling);

    player.drag({{700, 480}, {400, 480}});
    player.wait(1);
    const size_t left = player.findAll("*_babble.png").size();
    // The wash must be left half done: with none or all 18 bubbles remaining, the next check could
    // not tell kept progress from a fresh start.
    EXPECT_THAT(left, testing::AllOf(testing::Gt(0), testing::Lt(18)));
    player.pick(2);
    EXPECT_EQ(player.findAll("*_babble.png").size(), left);
    player.scribbleSteps(2, 2);
}

}  // namespace
}  // namespace test
