#include "spa/spa_player.h"

namespace test {
namespace {

constexpr const char* kButtons = "GlimmerwoodiaUnderArms_UnderArms_MainTool_%d.png";
constexpr const char* kLather = "Glimmerwoodiaface_spa_babble.png";
constexpr const char* kDrop = "GlimmerwoodiaFeet_Spa_drop_Feetspa.png";

/// From underarm to elbow to wrist, and back down the other arm.
const std::vector<Vec2> kAlongTheArms{{215, 530}, {60, 810}, {220, 860}, {570, 825}, {715, 760}, {580, 520}};

bool isOffered(const Player& player, int tool) {
    const std::string button = numbered(kButtons, tool);
    return player.sees(button) && player.find(button).enabled == true;
}

TEST(UnderArms, IsPlayedToTheEndByAimingAtWhatCanBeSeen) {
    SpaPlayer player(kButtons);
    player.openBeautyLevel(3);
    EXPECT_EQ(player.count("host SET_GAME_SCREEN_NAME Glimmerwoodia_UnderArms"), 1);
    player.keepShot("UnderArms_0");

    player.playStep(1, [&] { player.visit("*_Smell_*"); });
    EXPECT_EQ(player.count("sound Spray_particle.mp3"), 2);
    EXPECT_FALSE(player.sees("*_Smell_*"));
    player.playStep(2, [&] { player.visit("*_bal_*"); }, {150, 450, 650, 600});
    EXPECT_EQ(player.count("particles eyebrow.plist"), 2);
    EXPECT_FALSE(player.sees("*_bal_*"));

    player.playStep(3, [&] { player.drag(kAlongTheArms); });
    EXPECT_EQ(player.findAll(kLather).size(), 14);
    player.keepShot("UnderArms_mid");
    player.playStep(4, [&] { player.visit(kLather, {0, 150}); });
    EXPECT_FALSE(player.sees(kLather));
    EXPECT_EQ(player.findAll(kDrop).size(), 7);
    player.playStep(5, [&] { player.drag(kAlongTheArms); });
    EXPECT_FALSE(player.sees(kDrop) || player.sees("*_dart.png"));

    player.playStep(6, [&] { player.visit("Pimpal.png", {-75, 105}); }, {40, 740, 70, 770});
    EXPECT_EQ(player.count("sound Tap sound.mp3"), 5);
    EXPECT_FALSE(player.sees("Pimpal.png"));

    player.playStep(7, [&] {
        player.drag({{295, 450}, {140, 730}, {300, 780}, {490, 745}, {635, 680}, {500, 440}});
    });
    EXPECT_EQ(player.count("loop Cream_playing.mp3"), 1);
    EXPECT_FALSE(player.seesCompletion());
    player.playStep(8, [&] { player.drag(kAlongTheArms); });
    EXPECT_FALSE(player.sees("*_Haldi.png"));
    EXPECT_TRUE(player.seesCompletion());
}

TEST(UnderArms, AScribblerFinishesInSilenceWithEffectsOff) {
    SpaPlayer player(kButtons);
    player.switchEffectsOff();
    player.takeEvents();
    player.openBeautyLevel(3);
    for (int tool = 1; tool <= 6; ++tool) player.scribbleStep(tool);
    player.pick(7);
    EXPECT_FALSE(isOffered(player, 7)) << "a second snapshot would show the whole coat at once";
    player.scribble([&] { return isOffered(player, 8); });
    player.scribbleStep(8);
    player.wait(2);
    EXPECT_TRUE(player.seesCompletion());
    EXPECT_EQ(player.count("sound *") + player.count("loop *"), 0);
}

TEST(UnderArms, TheTrimmerHumsInTheAirUntilItIsLiftedOrTheSpaIsLeft) {
    SpaPlayer player(kButtons);
    player.openBeautyLevel(3);
    player.scribbleStep(1);
    player.pick(2);
    player.down({384, 900});
    player.slideTo({384, 800});
    EXPECT_TRUE(player.isLoopSounding());
    player.slideTo(player.find("*_bal_Left.png").centre());
    player.up();
    EXPECT_FALSE(player.isLoopSounding());

    player.pick(2);
    EXPECT_FALSE(player.sees("*_bal_Left.png"));
    EXPECT_FALSE(player.isStepOver());
    player.drag({{384, 900}, {384, 800}});
    player.leave();
    player.waitForScreen("LevelScreen");
    EXPECT_FALSE(player.isLoopSounding());
}

}  // namespace
}  // namespace test
