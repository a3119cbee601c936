// A new screen's pictures are decoded on other threads and handed to the renderer a few each frame, while the
// change of scene still hides the new screen. None may be seen late.

#include "platform/machine.h"
#include "support/player.h"

namespace test {
namespace {

constexpr double kFrame = 1.0 / 60;

/// Plays on without drawing, which leaves every picture still to be handed over, until `act` has brought
/// `screen` into sight. Then the frame must be whole: drawn again once every picture is loaded, it is the
/// same.
void expectWholeWhenFirstSeen(Player& player, const std::string& screen, const std::function<void()>& act) {
    act();
    player.waitUntil([&] { return player.screen() == screen; });
    // The middle of a fade is all black.
    player.wait(kFrame);
    const drive::Snapshot seen = player.snapshot();
    player.machine().assets.finishLoading();
    const drive::Snapshot whole = player.snapshot();
    ASSERT_EQ(seen.pixels.size(), whole.pixels.size());
    const auto isSame = [](engine::Tint a, engine::Tint b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    const auto [late, _] = std::ranges::mismatch(seen.pixels, whole.pixels, isSame);
    EXPECT_EQ(late, seen.pixels.end()) << "a picture was missing when " << screen << " came into sight";
    player.waitForScreen(screen);
}

TEST(SceneChange, EveryPictureOfANewScreenIsThereWhenItComesIntoSight) {
    Player player;
    expectWholeWhenFirstSeen(player, "Main_Level_Screen", [&] { player.tap("Play_Button.png"); });
    expectWholeWhenFirstSeen(player, "LevelScreen",
                             [&] { player.tap("GlimmerwoodiaGirl_Main_Level_2.png"); });
    expectWholeWhenFirstSeen(player, "FaceSpa", [&] {
        player.tapInList("GlimmerwoodiaLevelScreen_Level_6.png", "GlimmerwoodiaLevelScreen_Level_*");
    });
    expectWholeWhenFirstSeen(player, "LevelScreen", [&] { player.pressMenu(); });
}

}  // namespace
}  // namespace test
