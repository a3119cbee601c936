/*
 * Plays the hair spa's six tools to the ending, and then breaks into the play with early touches,
 * second taps, a trip to the background and the back key. Lather is counted and its places are
 * reused to aim the shower. The ending is checked by what it shows, what it asks of the host and
 * what can still be tapped. `clearShades` looks into the scene itself for a layer that no picture
 * could reveal.
 */
#include "engine/stage.h"
#include "spa/spa_player.h"

namespace test {
namespace {

/// The shades laid on the screen that is shown: clear and black, between the veil and the menu panel.
int clearShades() {
    int found = 0;
    for (const auto& screen : engine::stage().runningScene()->children()) {
        for (const auto& child : screen->children()) {
            const auto* shade = dynamic_cast<const engine::ColourLayer*>(child.get());
            const engine::Colour colour = child->colour();
            // Adds 1 for each child that passes every test. The cast comes first and gives null
            // for anything but a colour layer. With opacity 0 the shade cannot be seen in a
            // snapshot, so its depth, colour and opacity have to identify it.
            found += shade && child->zOrder() == 999 && child->opacity() == 0 && colour.r == 0 &&
                     colour.g == 0 && colour.b == 0;
        }
    }
    return found;
}

/// Up one side of the hair, over the crown and down the other, along its outer and then its inner edge.
const std::vector<Vec2> kOverTheHair{{160, 550}, {170, 720}, {260, 900}, {400, 960}, {550, 880}, {630, 700},
                                     {600, 530}, {550, 700}, {420, 810}, {300, 810}, {200, 560}};

TEST(HairSpa, IsPlayedToTheEndByAimingAtWhatCanBeSeen) {
    SpaPlayer player(kHairSpa);
    player.open();
    player.keepShot("HairSpa_0");

    player.playStep(1, [&] { player.drag(kOverTheHair); });
    EXPECT_EQ(player.count("loop Bubble_playing.mp3"), 1);
    // These places are kept for step 4 as well, where the shower rinses the same hair a second
    // time.
    const auto lather = player.findAll(kLather);
    EXPECT_EQ(lather.size(), 28);

    player.playStep(2, [&] {
        player.down({560, 600});
        player.slideTo(lather[0].centre() - kShowerReach);
        player.keepShot("HairSpa_mid");
        // Lifting breaks the step off after the first spot; the new stroke below then has to
        // finish it, starting from that spot again.
        player.up();
        player.visit(lather, kShowerReach);
    });
    EXPECT_FALSE(player.sees(kLather));
    player.playStep(3, [&] { player.drag(kOverTheHair); });
    player.playStep(4, [&] { player.visit(lather, kShowerReach); });
    EXPECT_FALSE(player.sees("*_bottle_2_use.png"));
    // The finger stays 150 to the right: for a drop at (300, 700) it goes to (450, 700).
    player.playStep(5, [&] { player.visitAll("WaterDrops.png", {-150, 0}); });
    EXPECT_FALSE(player.sees("WaterDrops.png"));
    EXPECT_TRUE(player.sees("*_Hair_2.png"));
    EXPECT_FALSE(player.seesCompletion());
    EXPECT_EQ(clearShades(), 0);

    player.playStep(6, [&] { player.drag({{700, 854}, {384, 800}}); });
    EXPECT_TRUE(player.sees("*_spa_towel_use.png"));
    EXPECT_TRUE(player.seesCompletion());
    EXPECT_EQ(clearShades(), 1);
    EXPECT_EQ(player.count("sound cheering.mp3"), 1);
    EXPECT_EQ(player.count("particles ballon_*"), 4);
    EXPECT_EQ(player.count("host showRatingBarDialog"), 1);

    // The count must stay at 1: the ending asked for the rating itself, and this tap must not ask
    // again.
    player.tap("Rate-Us.png");  // Under the veil now.
    EXPECT_EQ(player.count("host showRatingBarDialog"), 1);
    player.tap("Menu-Button.png");  // The ending has opened the panel.
    player.waitForScreen("LevelScreen");
}

TEST(HairSpa, InterruptionsKeepTheProgressAndEndTheSound) {
    SpaPlayer player(kHairSpa);
    player.open();
    player.drag(kOverTheHair);
    player.tap(player.button(2));
    player.drag(kOverTheHair);
    EXPECT_FALSE(player.sees(kLather)) << "nothing works before the first tool is picked";

    player.tap(player.button(1));
    // So short a wait that the second tap comes hard on the first. The tool must still end up at
    // its resting place near x 700.
    player.wait(0.2);
    player.pick(1);
    EXPECT_NEAR(player.find("*_hand.png").box.centre().x, 700, 1)
        << "a second tap must not throw the tool away";

    player.down({160, 550});
    player.slideTo({170, 720});
    EXPECT_TRUE(player.isLoopSounding());
    // The finger is still down here, yet the loop must not come back by itself with the game.
    player.background();
    player.foreground();
    EXPECT_FALSE(player.isLoopSounding());
    const size_t lathered = player.findAll(kLather).size();
    player.pick(1);
    EXPECT_EQ(player.findAll(kLather).size(), lathered);

    // The back key only asks the host; until the callback arrives the game goes on, so a new
    // stroke must still sound.
    player.back();
    player.down({260, 900});
    player.slideTo({400, 960});
    player.wait(2);
    EXPECT_EQ(player.count("host keybackNativeAdDialog"), 1);
    EXPECT_EQ(player.screen(), "HairSpa") << "the host has not answered yet";
    EXPECT_TRUE(player.isLoopSounding());
    player.callback(game::NativeCallback::KeybackCalled);
    // The stroke goes on while the screen is changing, and the loop has to end although the finger
    // never lifts.
    player.slideTo({600, 530});
    player.waitForScreen("LevelScreen");
    EXPECT_FALSE(player.isLoopSounding());
}

}  // namespace
}  // namespace test
