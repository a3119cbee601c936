/*
 * Fires the reward and checks exactly which item locks are stored as open: through the desktop
 * host's present, in the background, after the scene is left, and with several scenes marked open
 * at once. The last two tests compare the whole event list, so one store too many fails them as
 * well.
 */
#include "app/globals.h"
#include "desktop_host.h"
#include "support/player.h"

namespace test {
namespace {

TEST(Reward, OnTheDesktopAPresentOpensAndFreesTheCategory) {
    // Declared before the player so that it outlives it, as locals are destroyed in reverse order.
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
    // Seeing the present is not enough: the stores come only in the second that follows.
    EXPECT_EQ(player.count("store *"), 0);
    player.wait(1);
    EXPECT_EQ(player.count("store GlimmerwoodiaMakeUp_Item_lock[2][*] 1"), 10);
    // The same count as for category 2 alone, so no other category was touched.
    EXPECT_EQ(player.count("store *"), 10);
    EXPECT_FALSE(player.sees("desktop_*") || player.sees("lock.png"));
}

TEST(Reward, IsSavedInTheBackgroundAndWritesNothingOnceTheSceneIsLeft) {
    Player player;
    player.openBeautyLevel(9);
    player.takeEvents();
    player.background();
    player.callback(game::NativeCallback::callCppMethod);
    // Checked before `foreground`, so the saving cannot wait for the game to return.
    EXPECT_EQ(player.count("store GlimmerwoodiaDressUp_Item_lock[1][*] 1"), 10);
    player.foreground();
    player.leave();
    // Clears what leaving itself recorded, so that the list below holds only what the callback
    // causes.
    player.takeEvents();
    player.callback(game::NativeCallback::callCppMethod);
    EXPECT_THAT(player.events(), testing::IsEmpty());
}

TEST(Reward, GoesItemByItemThroughTheOpenScenesAndInTheAnimalWorldFreesOnlyTheAnimal) {
    Player player;
    game::Is_Makeup_View = true;
    game::MakeUp_MainTool_clicked = 3;
    game::Is_GirlNeckless_View = true;
    game::Girl_NecklessDesign_Level_No = 2;
    game::Girl_NecklessDesign_MainTool_clicked = 4;
    std::vector<std::string> beauty;
    // The expected order alternates: make-up item 1, necklace item 1, make-up item 2 and so on.
    // `ElementsAreArray` compares order too.
    for (int item = 1; item <= 10; ++item) {
        beauty.push_back(numbered("store GlimmerwoodiaMakeUp_Item_lock[3][%d] 1", item));
        beauty.push_back(numbered("store GlimmerwoodiaGirl_NecklessDesign_Item_lock[2][4][%d] 1", item));
    }
    player.takeEvents();
    player.callback(game::NativeCallback::callCppMethod);
    EXPECT_THAT(player.events(), testing::ElementsAreArray(beauty));

    // The beauty flags set above stay true, so this also shows that the animal world takes
    // precedence over them.
    game::Animal_View_OPEN = true;
    game::Char_No = 5;
    game::Animal_DressUp_View_MainTool_clicked = 2;
    std::vector<std::string> giraffe;
    for (int item = 1; item <= 8; ++item)
        giraffe.push_back(numbered("store DressUp_Animal_5_Use_Item_2_%d 1", item));
    player.takeEvents();
    player.callback(game::NativeCallback::callCppMethod);
    EXPECT_THAT(player.events(), testing::ElementsAreArray(giraffe));
}

}  // namespace
}  // namespace test
