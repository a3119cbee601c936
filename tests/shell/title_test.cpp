/*
 * Starts the game on empty, prepared or already used stores, and checks what the title screen
 * shows, saves and tells the host. A restart is played by making a second Player on the same
 * folder after the first has gone out of scope. Locale cases set LC_ALL before the Player is made
 * and clear it afterwards, since the environment is shared by the whole process.
 */
#include "app/game_application.h"
#include "platform/sqlite_store.h"
#include "support/player.h"

namespace test {
namespace {

using testing::ElementsAre;

TEST(FirstRun, WritesItsMarkerLastAndOnlyOnce) {
    const TempFolder store;
    {
        Player player({store.path()});
        EXPECT_EQ(player.screen(), "Mainscreen");
        auto writes = player.events();
        std::erase_if(writes, [](const std::string& event) { return !event.starts_with("store"); });
        // Six levels opened, twelve shut and the marker make 19; the remaining four are other
        // defaults. With the marker last, a first run cut short does not pass for a finished one.
        ASSERT_EQ(writes.size(), 23);
        EXPECT_EQ(writes.back(), "store temp 1");
        EXPECT_EQ(player.count("store Animal_*_Level_No_1_OPEN 1"), 6);
        EXPECT_EQ(player.count("store Animal_*_OPEN 0"), 12);
        EXPECT_EQ(player.count("music GlimmerwoodiaStarlite_BG.mp3"), 1);
        EXPECT_EQ(player.count("host isDataConnection"), 1);
    }
    // The same folder again: with the marker in place, a start writes nothing at all.
    EXPECT_EQ(Player({store.path()}).count("store *"), 0);
}

TEST(Title, TheLanguageAndBothSwitchesSurviveARestart) {
    const TempFolder store;
    {
        Player player({store.path()});
        player.wait(1.4);
        player.keepShot("Mainscreen_mid");
        player.tap("Sound-On.png");
        player.tap("VFX-On.png");
        EXPECT_TRUE(player.sees("VFX-On.png")) << "the panel rests for a second after a press";
        player.switchEffectsOff();
        player.tap("Multi_Button.png");
        player.wait(2.1);
        player.keepShot("LanguageSelection_mid");
        player.tap("Language_6.png");
        EXPECT_TRUE(player.sees("Language_title_6.png"));
        EXPECT_FALSE(player.sees("popup.png"));
    }
    Player player({store.path()});
    EXPECT_TRUE(player.sees("Language_title_6.png"));
    EXPECT_FALSE(player.audio().isMusicAudible());
    EXPECT_EQ(player.audio().effectsVolume(), 0);
    // Nothing may sound during the start either, so the stored switch has to be read before the
    // first effect could play.
    EXPECT_EQ(player.count("sound *"), 0);

    player.background();
    player.foreground();
    player.wait(1.4);
    player.tap("Sound-Off.png");
    EXPECT_TRUE(player.audio().isMusicAudible())
        << "also when it was off on the way back from the background";
    // The panel has to rest after the music switch, or this second press would be ignored.
    player.wait(1.1);
    player.tap("VFX-Off.png");
    // Effects were still off when the music switch was pressed, so the two presses give one tap
    // sound between them.
    EXPECT_EQ(player.count("sound tap_sound.mp3"), 1);
    EXPECT_EQ(player.audio().effectsVolume(), 1);
    player.background();
    EXPECT_FALSE(player.audio().isMusicAudible());
    player.foreground();
    EXPECT_TRUE(player.audio().isMusicAudible());
}

TEST(Title, TheSystemLanguageDecidesUntilOneIsChosen) {
    struct Case {
        const char* locale;
        int stored, shown;
    };
    // A stored 0, -1 or 12 gives way to the locale, while 7 wins over it. What follows the country
    // in a locale makes no difference: "de_DE@euro" still gives 5. "C" names no language and falls
    // back to 3.
    for (const Case& c : {Case{"ar_EG.UTF-8", 0, 1},
                          {"zh_CN", 0, 2},
                          {"ru_RU.UTF-8", 12, 10},
                          {"it_IT", 0, 3},
                          {"C.UTF-8", -1, 3},
                          {"de_DE@euro", 0, 5},
                          {"de_DE", 7, 7}}) {
        const TempFolder folder;
        platform::SqliteStore store(folder.path() / "progress.sqlite");
        store.set("set_language", c.stored);
        // The Player opens the same file while this store is still open, so the value must be
        // written out first.
        store.flush();
        setenv("LC_ALL", c.locale, 1);
        EXPECT_TRUE(Player({folder.path()}).sees(numbered("Language_title_%d.png", c.shown))) << c.locale;
    }
    unsetenv("LC_ALL");
}

TEST(Title, ShowsEveryPictureThatIsDecodedWhileTheWindowOpens) {
    for (const char* locale : {"fr_FR.UTF-8", "C"}) {
        setenv("LC_ALL", locale, 1);
        const Player player;
        // Asked for while the locale is still set, so that the list and the screen are made under
        // the same language.
        const auto ahead = game::GameApplication::firstPictures();
        EXPECT_EQ(ahead.size(), 10);
        for (const std::string& picture : ahead)
            EXPECT_TRUE(player.sees(picture)) << picture << " " << locale;
    }
    unsetenv("LC_ALL");
}

TEST(Title, ThePopupShieldsTheTitleUntilItIsClosed) {
    Player player;
    player.tap("Multi_Button.png");
    // Taps right after the popup is called, while it is still on its way in, must reach neither
    // its languages nor the title beneath. The back key does get through, and asks the host for
    // its dialog.
    player.tap(Vec2{380, 570});  // A language, still hidden.
    player.tap("Play_Button.png");
    player.back();
    player.wait(2);
    EXPECT_EQ(player.screen(), "Mainscreen");
    EXPECT_EQ(player.count("store set_language *"), 0);
    EXPECT_EQ(player.count("host extiDialog"), 1);
    EXPECT_EQ(player.findAll("Language_*.png").size(), 12);

    // The same play button that did nothing above works once the popup is closed, so it was the
    // popup that held it back.
    player.tap("PopUp_Close.png");
    player.tap("Play_Button.png");
    player.waitForScreen("Main_Level_Screen");
}

TEST(Title, ItsLinksReachTheHostAndThePictureMatchesTheGame) {
    std::set<std::string> pictures;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        Player player({.seed = seed});
        player.wait(1.4);
        player.takeEvents();
        const std::string picture = player.find("MoreGame_*").picture;
        pictures.insert(picture);
        player.tap(picture);
        player.tap("More.png");
        player.wait(1.1);
        player.tap("Share-Button.png");
        // Share sounds twice here, tap_sound and then Tap, where the panel inside a level gives
        // Tap alone.
        EXPECT_THAT(player.events(),
                    ElementsAre("sound click.mp3", "host Game_" + picture.substr(9, 1) + "_clicked",
                                "sound tap_sound.mp3", "host moreGames", "sound tap_sound.mp3",
                                "sound Tap.mp3", "host shareApp"));
    }
    // Eight seeds must bring up all three pictures, so each link is tried at least once.
    EXPECT_EQ(pictures.size(), 3);
}

TEST(Banner, ShrinksTheScreenTowardsItsTopAndTouchesFollowIt) {
    Player player;
    player.wait(0.5);
    EXPECT_EQ(player.find("MainScreen_bg.jpg").box, engine::kWindow);
    player.setBannerScale(0.9);
    player.wait(0.2);
    // The top edge stays at 1024 and the height becomes 0.9 of itself, which lifts the bottom to
    // 1024 - 921.6 = 102.4.
    EXPECT_NEAR(player.find("MainScreen_bg.jpg").box.bottom, 102.4, 0.01);
    EXPECT_NEAR(player.find("MainScreen_bg.jpg").box.top, 1024, 0.01);

    // The play button's own box reaches from 65 to 235.
    player.tap(Vec2{384, 100});
    player.wait(0.5);
    EXPECT_EQ(player.screen(), "Mainscreen");
    // Drawn under the banner, the button reaches from 102.4 + 65 * 0.9 = 160.9 to 102.4 + 235 *
    // 0.9 = 313.9. So 100 lies in its own box but below the drawing, and 270 the other way round.
    player.tap(Vec2{384, 270});
    player.waitForScreen("Main_Level_Screen");
    EXPECT_EQ(player.find("MainScreen_BG_*").box.bottom, 0) << "the world choice never shrinks";

    player.tap("GlimmerwoodiaGirl_Main_Level_2.png");
    player.waitForScreen("LevelScreen");
    player.openBeautyLevel(1);
    // The scale was set once, on the title, and still holds for a level entered later.
    EXPECT_NEAR(player.find("*_spa_bg.jpg").box.bottom, 102.4, 0.01);
    player.leave();
    EXPECT_EQ(player.screen(), "LevelScreen");
}

}  // namespace
}  // namespace test
