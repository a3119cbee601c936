#include "support/player.h"
#include "support/warnings.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Above 1 the title's buttons would leave the window; near 0 the title would be a strip.
TEST(BannerScale, AnAnswerThatLeavesNoRoomToPlayIsPassedOverAndToldOnce) {
    const Warnings warnings;
    for (const float answer : {100.0F, 1e30F, 0.01F, 1e-30F}) {
        Player player;
        player.setBannerScale(answer);
        player.wait(0.5);
        EXPECT_EQ(player.find("MainScreen_bg.jpg").box, engine::kWindow) << answer;
        player.tap("Play_Button.png");
        player.waitForScreen("Main_Level_Screen");
    }
    EXPECT_THAT(warnings.lines, ElementsAre(HasSubstr("banner scale of 100 is passed over")));
}

}  // namespace
}  // namespace test
