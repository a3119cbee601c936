/*
 * Walks between the title, the two worlds' menus and their levels, and checks both the screen
 * reached and the calls the host hears on the way. Animal levels beyond the first start shut, so
 * tests that need them open prepare a store before the player starts on it. Where the order of
 * events matters, the log is emptied just before the step under test. The last test covers the
 * folding panel inside a level.
 */
#include "app/store_keys.h"
#include "platform/sqlite_store.h"
#include "support/player.h"

namespace test {
namespace {

using testing::ElementsAre;

// Call this before the test's own Player is made. The short first run writes its defaults, which
// shut levels 2 and 3, and ends with its braces; without it, the player's own first run would
// write those defaults over the levels opened here.
void openAnimalLevels(const TempFolder& folder, const std::vector<int>& animals) {
    { const Player firstRun({folder.path()}); }
    platform::SqliteStore store(folder.path() / "progress.sqlite");
    for (const int animal : animals) {
        for (const int level : {2, 3}) store.set(game::key::animalLevelOpen(animal, level), 1);
    }
    store.flush();
}

TEST(Navigation, EveryBeautyTileLeadsToItsLevelAndBack) {
    // In tile order, so level 12 is found at index 11, the puzzle.
    const std::array screens{"HairSpa",
                             "BackSpa",
                             "UnderArms",
                             "Girl_LegSpa_LEVEL_SCREEN",
                             "FeetSpa",
                             "FaceSpa",
                             "MakeUp",
                             "NailDecoration",
                             "DresssUp",
                             "Girl_Jewellery_LEVEL_SCREEN",
                             "Girl_ShoesDecoration",
                             "Puzzle_View",
                             "Room_Cleaning",
                             "Room_Shadow_View",
                             "CakeDecoration",
                             "Girl_HairDesign_LEVEL_SCREEN"};
    Player player;
    for (int level = 1; level <= 16; ++level) {
        player.openBeautyLevel(level);
        EXPECT_EQ(player.screen(), screens[level - 1]);
        player.leave();
        ASSERT_EQ(player.screen(), "LevelScreen");
    }
    player.keepShot("LevelScreen_mid");
    // One ad for each of the 16 ways in leaves between 1 and 15 for the ways out.
    EXPECT_GT(player.count("host showFullAd"), 16) << "always on the way in, sometimes on the way out";
    EXPECT_LT(player.count("host showFullAd"), 32);
    player.tap("Home_Button.png");
    player.waitForScreen("Mainscreen");
}

TEST(Navigation, EveryAnimalLevelLeadsToItsSceneAndBackToTheSameAnimal) {
    const TempFolder store;
    openAnimalLevels(store, {1, 2, 3, 4, 5, 6});
    Player player({store.path()});
    for (int animal = 6; animal >= 1; --animal) {
        // Animals 1 and 4 share a dressing scene of their own; the other four use the common one.
        const bool sitsUp = animal == 1 || animal == 4;
        const std::array screens{"Surgery_View", "Animal_Spa_View",
                                 sitsUp ? "Monkey_Panda_DressUp_View" : "Animal_DressUp_View"};
        for (int level = 1; level <= 3; ++level) {
            player.openAnimalLevel(animal, level);
            EXPECT_EQ(player.screen(), screens[level - 1]);
            player.leave();
            EXPECT_TRUE(player.sees(numbered("Animal_%d_LevelScreen.png", animal)));
        }
        // Both arrows carry the same picture, so they are told apart by number: the first and last
        // animals have one, those between have two.
        EXPECT_EQ(player.findAll("Animal_Level_Previous.png").size(), animal == 1 || animal == 6 ? 1 : 2);
    }
    player.tap("Home_Button.png");
    player.waitForScreen("Mainscreen");
    player.openBeautyLevel(1);
    EXPECT_EQ(player.screen(), "HairSpa");
}

TEST(Navigation, AShutLevelStaysShutEvenThroughANeighboursOpenTile) {
    const TempFolder store;
    openAnimalLevels(store, {1});
    Player player({store.path()});
    player.showAnimal(1);
    player.tap("Animal_Level_Previous.png");  // The only arrow on the first page leads on.
    player.tap("Animal_Level_3_Enable.png");  // The monkey's, still in view.
    player.wait(1);
    player.keepShot("Level_Screen_mid");
    player.tap("Animal_Level_2_Disable.png");
    player.tap("Animal_Level_3_Disable.png");
    // Loading takes about five seconds, so a level wrongly entered by one of these taps would be
    // showing by now.
    player.wait(6);
    EXPECT_EQ(player.screen(), "Level_Screen");
    EXPECT_TRUE(player.sees("Animal_2_LevelScreen.png"));
}

TEST(Navigation, OnAFreshStoreEveryAnimalOffersOnlyItsSurgery) {
    Player player;
    for (int animal = 1; animal <= 6; ++animal) {
        SCOPED_TRACE(numbered("animal %d", animal));
        player.showAnimal(animal);
        const auto open = player.findAll("Animal_Level_*_Enable.png");
        // Exactly one open tile also means that no neighbour's tile is left in view once the page
        // has settled.
        ASSERT_EQ(open.size(), 1);
        EXPECT_EQ(open.front().picture, "Animal_Level_1_Enable.png");
        player.takeEvents();
        player.tap("Animal_Level_2_Disable.png");
        player.tap("Animal_Level_3_Disable.png");
        player.wait(0.5);
        // This banner call comes as soon as loading begins, so half a second is enough to tell
        // that a shut tile started nothing.
        EXPECT_EQ(player.count("host show_RectAngle_BannerAd *"), 0);
    }
    player.wait(6);
    EXPECT_EQ(player.screen(), "Level_Screen");
}

TEST(Navigation, TheLoadingOverlayTakesEveryTouchAndTellsTheHostInOrder) {
    Player player;
    player.tap("Play_Button.png");
    player.waitForScreen("Main_Level_Screen");
    player.keepShot("Main_Level_Screen_mid");
    player.tap("GlimmerwoodiaGirl_Main_Level_2.png");
    player.waitForScreen("LevelScreen");
    player.takeEvents();

    // The first tap starts the loading; the other two land on the overlay, and must neither sound
    // nor change where it leads.
    player.tap("GlimmerwoodiaLevelScreen_Level_1.png");
    player.tap("GlimmerwoodiaLevelScreen_Level_2.png");
    player.tap("Home_Button.png");
    player.wait(3);
    player.keepShot("Loading_mid");
    player.wait(1.95);
    // After 4.95 seconds the whole log is still one tap and one banner, which shows that the later
    // taps were swallowed. A tenth of a second more takes the loading past its end.
    EXPECT_THAT(player.takeEvents(), ElementsAre("sound tap_sound.mp3", "host show_RectAngle_BannerAd 1"));
    player.wait(0.1);
    auto calls = player.takeEvents();
    // Sounds and other events may fall in the same moment, so only the host's calls are compared.
    // Their order matters: the banner goes before the full ad comes.
    std::erase_if(calls, [](const std::string& event) { return !event.starts_with("host"); });
    EXPECT_THAT(calls, ElementsAre("host hide_RectAngle_BannerAd", "host showFullAd",
                                   "host SET_GAME_SCREEN_NAME Glimmerwoodia_HairSpa",
                                   "host SET_GAME_ANALITICS_METHOD Glimmerwoodia_Play_Area_Enter_Loading"));
    player.waitForScreen("HairSpa");
}

TEST(Navigation, TheBeautyLevelsOtherGameIsTheOneItsPictureShows) {
    std::set<std::string> pictures;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        Player player({.seed = seed});
        player.tap("Play_Button.png");
        player.waitForScreen("Main_Level_Screen");
        player.tap("GlimmerwoodiaGirl_Main_Level_2.png");
        player.waitForScreen("LevelScreen");
        player.takeEvents();
        const std::string picture = player.find("MoreGame_*").picture;
        pictures.insert(picture);
        player.tap(picture);
        // The digit follows the nine characters of "MoreGame_", so "MoreGame_2.png" must report
        // "host Game_2_clicked".
        EXPECT_THAT(player.events(),
                    ElementsAre("sound click.mp3", "host Game_" + picture.substr(9, 1) + "_clicked"));
    }
    // Without this, a picture that never changed would pass the comparison above for every seed.
    EXPECT_GT(pictures.size(), 1);
}

TEST(PlayPanel, FoldsBackOntoItsStackEvenInMidSpreadAndSwitchesTheMusic) {
    Player player;
    player.openBeautyLevel(1);
    player.tap("Setting-Button.png");
    // Just over the second for which the panel ignores presses, yet early enough that the buttons
    // are still spreading.
    player.wait(1.05);
    player.tap("Setting-Button.png");
    player.wait(1.5);
    // x 100 is where the buttons lie stacked when the panel is folded.
    EXPECT_NEAR(player.find("Share-Button.png").centre().x, 100, 0.1);

    player.tap("Setting-Button.png");
    player.wait(1.4);
    player.takeEvents();
    player.tap("Sound-On.png");
    EXPECT_FALSE(player.audio().isMusicAudible());
    player.wait(1.1);
    player.tap("Share-Button.png");
    // Switching the music off is stored at once, and silences the music but not the taps, so Share
    // is still heard.
    EXPECT_THAT(player.events(), ElementsAre("sound Tap.mp3", "store IS_BackGround_Sound 0", "sound Tap.mp3",
                                             "host shareApp"));
}

}  // namespace
}  // namespace test
