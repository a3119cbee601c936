/*
 * Checks the desktop build from two sides. The Desktop tests play the game in this process with a
 * DesktopHost, whose cards stand between the game and its answers. The program tests start the
 * built executables through a shell and judge them by their printed text and exit status, both
 * gathered by outputOf().
 */
#include "desktop_host.h"
#include "platform/system.h"
#include "support/player.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::Not;

class Desktop : public testing::Test {
protected:
    Desktop() { game::setHost(&host); }

    // A failed ASSERT leaves only this helper, not the test that called it; it keeps the button
    // from being tapped when there is no card.
    void answer(const std::string& card, const std::string& button) {
        player.wait(0.3);
        ASSERT_TRUE(player.sees(card));
        player.keepShot(card.substr(0, card.find('.')));
        player.tap(button);
        player.wait(0.1);
        EXPECT_FALSE(player.sees(card));
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // player goes before its host, and the host before the flag that its function sets.
    bool hasQuit = false;
    desktop::DesktopHost host{[this] { hasQuit = true; }};
    Player player;
};

TEST_F(Desktop, OnlyTheTickQuitsAndTheCardShieldsTheGame) {
    player.back();
    // The card is already up, so this tap must not start the game; the screen is checked further
    // down.
    player.tap("Play_Button.png");
    answer("desktop_card_quit.png", "desktop_cross.png");
    player.back();
    // The second press takes away the card that the first one brought, without quitting.
    player.back();
    EXPECT_FALSE(player.sees("desktop_*"));
    EXPECT_FALSE(hasQuit);
    EXPECT_EQ(player.screen(), "Mainscreen");
    player.back();
    answer("desktop_card_quit.png", "desktop_tick.png");
    EXPECT_TRUE(hasQuit);
}

TEST_F(Desktop, TheRatingAndBackCardsAnswerTheGameAndLinksShowANotice) {
    player.openBeautyLevel(1);
    player.tap(Vec2{60, 400});
    player.wait(0.5);
    EXPECT_TRUE(player.sees("desktop_notice.png"));
    player.keepShot("desktop_notice");
    // Seen after half a second and gone after two, the notice leaves without being answered.
    player.wait(1.5);
    EXPECT_FALSE(player.sees("desktop_notice.png"));

    player.tap("Rate-Us.png");
    answer("desktop_card_rate.png", "desktop_tick.png");
    EXPECT_EQ(player.count("store Rate_Once 1"), 1);
    player.back();
    answer("desktop_card_back.png", "desktop_tick.png");
    player.waitForScreen("LevelScreen");
}

/// What a shell command prints, followed by its exit status.
std::string outputOf(const std::string& command) {
    // Error output is folded into the same pipe, and the echo adds the status as a last line, such
    // as "status 1".
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1; echo status $?").c_str(), "r"),
                                                     pclose);
    std::string output;
    // The character stays an int until it is compared, as a char could not tell EOF from a real
    // byte.
    for (int c = fgetc(pipe.get()); c != EOF; c = fgetc(pipe.get())) output += static_cast<char>(c);
    return output;
}

TEST(DesktopProgram, SaysWhatToDoWithoutADisplayOrWithoutAssets) {
    const std::filesystem::path build = platform::programAssetFolder().parent_path();
    const TempFolder bare;
    std::filesystem::copy(build / "glimmerwoodia", bare.path());
    // With a home of its own, so that the test leaves nothing in the real one.
    const std::string run =
        "timeout 60 env -i HOME='" + bare.path().string() + "' LD_LIBRARY_PATH='" + build.string() + "' ";
    // env -i clears all but the variables named after it, so DISPLAY is unset here whatever the
    // tester's own session has.
    EXPECT_THAT(outputOf(run + "'" + (build / "glimmerwoodia").string() + "'"),
                AllOf(HasSubstr("set DISPLAY"), HasSubstr("status 1\n")));
    EXPECT_THAT(outputOf(run + "DISPLAY=:4321 '" + (build / "glimmerwoodia").string() + "'"),
                AllOf(HasSubstr("the display :4321"), HasSubstr("set DISPLAY to a display that is running"),
                      HasSubstr("status 1\n")));
    // On a display that may well be working, the driver is what failed.
    EXPECT_THAT(
        outputOf(run + "DISPLAY=:0 SDL_VIDEODRIVER=bogus '" + (build / "glimmerwoodia").string() + "'"),
        AllOf(HasSubstr("the video driver bogus could not be started (bogus not available)"),
              Not(HasSubstr("display")), HasSubstr("status 1\n")));
    // The copy has no assets beside it. No display is set either, yet the advice must be about
    // ./play.
    EXPECT_THAT(outputOf(run + (bare.path() / "glimmerwoodia").string()),
                AllOf(HasSubstr("Run ./play"), HasSubstr("status 1\n")));
}

TEST(DriverProgram, AnswersEveryLineAndEndsCleanly) {
    const std::filesystem::path build = platform::programAssetFolder().parent_path();
    const TempFolder store;
    const std::string output =
        outputOf("printf 'wait 1\\ndown 384 150\\nup\\nwait 0.5\\n' | timeout 120 '" +
                 (build / "glimmerwoodia-drive").string() + "' --store '" + store.path().string() + "'");
    EXPECT_THAT(output, AllOf(HasSubstr(R"("sound tap_sound.mp3")"),
                              HasSubstr(R"({"screen":"Main_Level_Screen")"), HasSubstr("\nstatus 0\n")));
    // Four commands give four answers, and the status line makes five; one stray message would
    // break the count.
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 5) << output;
}

TEST(DesktopProgram, EndsCleanlyWhenTheSystemAsksItTo) {
    const std::filesystem::path build = platform::programAssetFolder().parent_path();
    const TempFolder home;
    // Without sound, so that no audio device decides how it goes; off screen, so that no display is needed.
    const std::string output = outputOf(
        "timeout --preserve-status -s TERM 5 env -i HOME='" + home.path().string() +
        "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + (build / "glimmerwoodia").string() + "'");
    // timeout sends TERM after five seconds and, with --preserve-status, hands on the program's
    // own status instead of its 124. A zero therefore means that the program ended itself in good
    // order.
    EXPECT_THAT(output, AllOf(Not(HasSubstr("Sanitizer")), HasSubstr("status 0\n"))) << output;
}

}  // namespace
}  // namespace test
