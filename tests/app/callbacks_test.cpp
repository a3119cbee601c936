/*
 * Posts host callbacks from outside the game and counts the store writes that come of them.
 * Repeated posts must melt into one effect, and posts made while no game runs must leave no trace
 * in the next one. The counts rely on takeEvents() being called before each batch.
 */
#include <thread>

#include "app/globals.h"
#include "support/player.h"

namespace test {
namespace {

using game::NativeCallback;

TEST(Callbacks, AFloodFromManyThreadsTakesEffectOnceAndCostsOneWrite) {
    Player player;
    // Sets the scene for callCppMethod, whose writes are expected under the number 3 below.
    game::Is_Makeup_View = true;
    game::MakeUp_MainTool_clicked = 3;
    player.takeEvents();
    std::vector<std::thread> hosts;
    for (int thread = 0; thread < 8; ++thread) {
        hosts.emplace_back([] {
            for (int i = 0; i < 25000; ++i) {
                game::postCallback(NativeCallback::AppRated);
                game::postCallback(NativeCallback::callCppMethod);
                game::postCallback(NativeCallback::KeybackCalled);
                game::postCallback(NativeCallback::TimerStart);
                game::postCallback(NativeCallback::notifyScreenSizeChanged, 600, 800);
            }
        });
    }
    for (auto& host : hosts) host.join();
    // A single frame has to deal with the whole flood.
    player.wait(1 / 60.0);
    EXPECT_EQ(player.count("store Rate_Once 1"), 1);
    EXPECT_EQ(player.count("store GlimmerwoodiaMakeUp_Item_lock[3][*] 1"), 10);
    // Ten locks and one rating, although each callback was posted 200,000 times.
    EXPECT_EQ(player.count("store *"), 11);
    EXPECT_TRUE(game::Is_keyBackClicked);

    // Once handled, a thousand more of the same are taken as one.
    player.takeEvents();
    for (int i = 0; i < 1000; ++i) game::postCallback(NativeCallback::AppRated);
    player.wait(0.5);
    EXPECT_EQ(player.count("store *"), 1);
}

TEST(Callbacks, BeforeTheGameRunsAndAfterItHasEndedTheyDoNothing) {
    for (int i = 0; i < 8; ++i) game::postCallback(static_cast<NativeCallback>(i), 300, 400);
    {
        Player player;
        player.wait(0.2);
        EXPECT_EQ(player.count("store Rate_Once 1"), 0);
        EXPECT_FALSE(game::Is_keyBackClicked);
    }
    // The first player is gone by now, so these fall between two games.
    for (int i = 0; i < 8; ++i) game::postCallback(static_cast<NativeCallback>(i), 300, 400);
    Player again;
    again.wait(0.2);
    EXPECT_EQ(again.count("store Rate_Once 1"), 0);
}

}  // namespace
}  // namespace test
