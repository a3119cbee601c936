/*
 * Plays the underarm spa from the first tool to the eighth, aiming at pictures found on screen or
 * following fixed paths along the arms. A second test checks that the trimmer's loop depends on
 * the finger being down, not on touching hair.
 */
#include "spa/spa_player.h"

namespace test {
namespace {

/// From underarm to elbow to wrist, and back down the other arm.
const std::vector<Vec2> kAlongTheArms{{215, 530}, {60, 810}, {220, 860}, {570, 825}, {715, 760}, {580, 520}};

TEST(UnderArms, IsPlayedToTheEndByAimingAtWhatCanBeSeen) {
    SpaPlayer player(kUnderArms);
    player.open();
    player.keepShot("UnderArms_0");

    player.playStep(1, [&] { player.visitAll("*_Smell_*"); });
    EXPECT_EQ(player.count("sound Spray_particle.mp3"), 2);
    EXPECT_FALSE(player.sees("*_Smell_*"));
    player.playStep(2, {150, 450, 650, 600}, [&] { player.visitAll("*_bal_*"); });
    EXPECT_EQ(player.count("particles eyebrow.plist"), 2);
    EXPECT_FALSE(player.sees("*_bal_*"));

    player.wash(3, {40, 520, 720, 870}, 14);
    EXPECT_FALSE(player.sees("*_dart.png"));
    player.removePimples(6, "Tap sound.mp3");

    player.playStep(7, [&] {
        // From here button seven cannot show the end of its own step, which is then judged by
        // button eight or the veil.
        EXPECT_FALSE(player.isOffered(7)) << "a second snapshot would show the whole coat at once";
        player.drag({{295, 450}, {140, 730}, {300, 780}, {490, 745}, {635, 680}, {500, 440}});
    });
    EXPECT_EQ(player.count("loop Cream_playing.mp3"), 1);
    EXPECT_FALSE(player.seesCompletion());
    player.playStep(8, [&] { player.drag(kAlongTheArms); });
    EXPECT_FALSE(player.sees("*_Haldi.png"));
    EXPECT_TRUE(player.seesCompletion());
}

TEST(UnderArms, TheTrimmerHumsInTheAirUntilItIsLifted) {
    SpaPlayer player(kUnderArms);
    player.open();
    player.scribbleSteps(1, 1);
    player.pick(2);
    player.down({384, 900});
    player.slideTo({384, 800});
    EXPECT_TRUE(player.isLoopSounding());
    player.slideTo(player.find("*_bal_Left.png").centre());
    player.up();
    EXPECT_FALSE(player.isLoopSounding());

    // Picking again throws unless the button is still enabled, so with one patch trimmed the step
    // is shown to be open. Its waits, at least 1.4 seconds, pass before the hair is looked for.
    player.pick(2);
    EXPECT_FALSE(player.sees("*_bal_Left.png"));
    EXPECT_FALSE(player.isStepOver());
}

}  // namespace
}  // namespace test
