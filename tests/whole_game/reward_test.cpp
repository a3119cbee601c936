#include "desktop_host.h"
#include "support/player.h"

namespace test {
namespace {

TEST(Reward, OnTheDesktopAPresentOpensAndFreesTheCategory) {
    desktop::DesktopHost host([] {});
    Player player;
    game::setHost(&host);
    player.openBeautyLevel(7);
    player.tap("GlimmerwoodiaMakeUp_button_2.png");
    player.wait(1);
    player.takeEvents();
    player.tap("GlimmerwoodiaMakeUp_Panel_Item_2_4.png");
    player.tap("GlimmerwoodiaMakeUp_button_1.png");  // Under the present's veil.
    player.wait(1.2);
    EXPECT_TRUE(player.sees("desktop_present_lid.png"));
    player.keepShot("desktop_present");
    EXPECT_EQ(player.count("store *"), 0);
    player.wait(1);
    EXPECT_EQ(player.count("store GlimmerwoodiaMakeUp_Item_lock[2][*] 1"), 10);
    EXPECT_EQ(player.count("store *"), 10);
    EXPECT_FALSE(player.sees("desktop_*") || player.sees("lock.png"));
}

TEST(Reward, IsSavedInTheBackgroundAndWritesNothingOnceTheSceneIsLeft) {
    Player player;
    player.openBeautyLevel(9);
    player.takeEvents();
    player.background();
    player.callback(game::NativeCallback::callCppMethod);
    EXPECT_EQ(player.count("store GlimmerwoodiaDressUp_Item_lock[1][*] 1"), 10);
    player.foreground();
    player.leave();
    player.takeEvents();
    player.callback(game::NativeCallback::callCppMethod);
    EXPECT_THAT(player.events(), testing::IsEmpty());
}

}  // namespace
}  // namespace test
