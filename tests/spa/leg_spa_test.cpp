/*
 * Plays the fourth beauty level by touch: the hub is walked into both of its spas and back out of
 * the first, and the leg spa is played from soap to the completion veil. Missing pictures,
 * disabled buttons and screens that fail to come throw from the player and end the test, while a
 * failed EXPECT lets it run on.
 */
#include "spa/spa_player.h"

namespace test {
namespace {

constexpr const char* kHub = "Girl_LegSpa_LEVEL_SCREEN";

void chooseCard(Player& player, int card, const std::string& screen) {
    player.wait(1);
    player.tap(numbered("GlimmerwoodiaLegSpa_Level_%d.png", card));
    player.waitForScreen(screen);
}

TEST(LegSpaHub, LeadsToBothSpasAndOutAgain) {
    Player player;
    player.openBeautyLevel(4);
    player.wait(1);
    player.keepShot("Girl_LegSpa_LEVEL_SCREEN_mid");
    player.tap(Vec2{700, 500});
    player.wait(1);
    EXPECT_EQ(player.screen(), kHub);

    chooseCard(player, 1, "LegSpa");
    player.leave();
    EXPECT_EQ(player.screen(), kHub);
    player.leave();
    EXPECT_EQ(player.screen(), "LevelScreen");

    player.openBeautyLevel(4);
    chooseCard(player, 2, "FootSpa");
}

TEST(LegSpa, IsPlayedToTheEndByAimingAtWhatCanBeSeen) {
    SpaPlayer player(kLegSpa);
    player.open();
    player.keepShot("LegSpa_0");
    player.wash(1, {130, 560, 320, 830}, 7);

    player.takeEvents();
    player.pick(4);
    player.drag({{500, 660}, {320, 660}});
    player.drag({{500, 660}, {320, 660}});
    EXPECT_FALSE(player.isStepOver()) << "one strip, however often it is met, is not enough";
    player.wait(2);
    player.drag({{60, 680}, {150, 680}});
    EXPECT_TRUE(player.isStepOver());
    EXPECT_EQ(player.count("sound Tap sound.mp3"), 1);
    player.wait(3);
    player.keepShot("LegSpa_wax");
    EXPECT_TRUE(player.drawsOver("Pimpal.png", "*_wax_anim_*")) << "the strips lie under the pimples";
    // Because of the two seconds between the strips, after this wait the first has been on for
    // more than 6.2 seconds and the second for little more than 4.2, so one patch of hair is gone
    // and the other is not.
    player.wait(1.2);
    EXPECT_FALSE(player.sees("*_Hair_2.png"));
    EXPECT_TRUE(player.sees("*_Hair_1.png")) << "each strip sets in its own time";
    player.wait(3);
    EXPECT_FALSE(player.sees("*_Hair_1.png") || player.sees("*_wax_anim_*"));
    player.keepShot("LegSpa_4");

    player.removePimples(5, "click.mp3");
    EXPECT_TRUE(player.seesCompletion());
    player.keepShot("LegSpa_end");
    player.tap("Menu-Button.png");
    player.waitForScreen(kHub);
}

}  // namespace
}  // namespace test
