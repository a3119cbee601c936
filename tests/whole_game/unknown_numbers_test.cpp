#include "app/globals.h"
#include "common/screen_setup.h"
#include "decoration/decoration_player.h"

namespace test {
namespace {

using game::Screen;

/// Opens a screen straight from the title, as the overlays do, once the global has been set.
void open(Player& player, Screen screen, const std::string& name) {
    player.takeEvents();
    game::goTo(screen, game::kCut);
    player.waitForScreen(name);
}

/// Whatever is missing is only what is named after the number that no picture has, and it is no fault.
void allowMissing(Player& player, const std::string& numbered) {
    for (const std::string& missing : player.missingAssets()) {
        EXPECT_THAT(missing, testing::HasSubstr(numbered));
        player.damaged.push_back(missing);
    }
}

struct AnimalVisit {
    Screen screen;
    std::string name;
    int animal;
    std::string analytics;  ///< Empty when none is to be sent.
};

class AnAnimalScene : public testing::TestWithParam<AnimalVisit> {};

TEST_P(AnAnimalScene, BuildsForAnyNumberAndOnlyAnAnimalIsNamedOrCries) {
    const auto& [screen, name, animal, analytics] = GetParam();
    const bool known = !analytics.empty();
    const bool isCare = screen == Screen::Surgery_View || screen == Screen::Animal_Spa_View;
    Player player;
    game::Char_No = animal;
    open(player, screen, name);

    EXPECT_EQ(player.count("host SET_GAME_SCREEN_NAME *"), 1);
    EXPECT_EQ(player.count("host SET_GAME_ANALITICS_METHOD *"), known ? 1 : 0);
    if (known) {
        EXPECT_EQ(player.count("host SET_GAME_ANALITICS_METHOD " + analytics), 1);
    }
    player.wait(16);
    EXPECT_EQ(player.count("sound *_Animal.mp3"), known && isCare ? 1 : 0);

    if (isCare && !known) {
        const auto markers =
            allUnder<engine::Sprite>(*engine::stage().runningScene(), [](const auto& sprite) {
                return sprite.picture() == "Animal_Surgery_fire.png" && sprite.position() == Vec2{384, 512};
            });
        EXPECT_EQ(markers.size(), 85) << "the paint markers wait in the middle";
    }
    if (screen == Screen::Surgery_View) {
        // The specks lie where the monkey has them, and taking them away still brings the tools up.
        EXPECT_LT(
            (player.find("Animal_Surgery_Tool_1_Dust_1.png").centre() - Vec2{384 - 113, 512 + 302}).length(),
            1);
        for (int speck = 1; speck <= 6; ++speck)
            player.tap(numbered("Animal_Surgery_Tool_1_Dust_%d.png", speck));
        player.wait(2);
        EXPECT_GT(player.find("Animal_Surgery_Panel_Tool_1.png").box.bottom, 0);
    }
    allowMissing(player, numbered("Animal_%d_", animal));
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, AnAnimalScene,
    testing::Values(AnimalVisit{Screen::Surgery_View, "Surgery_View", 0, "Critter_Haven_Monkey_Surgery"},
                    AnimalVisit{Screen::Surgery_View, "Surgery_View", 7, ""},
                    AnimalVisit{Screen::Surgery_View, "Surgery_View", -1, ""},
                    AnimalVisit{Screen::Animal_Spa_View, "Animal_Spa_View", 0, "Critter_Haven_Monkey_Spa"},
                    AnimalVisit{Screen::Animal_Spa_View, "Animal_Spa_View", 7, ""},
                    AnimalVisit{Screen::Animal_DressUp_View, "Animal_DressUp_View", 0,
                                "Critter_Haven_Elephant_DressUp"},
                    AnimalVisit{Screen::Animal_DressUp_View, "Animal_DressUp_View", 7, ""},
                    AnimalVisit{Screen::Monkey_Panda_DressUp_View, "Monkey_Panda_DressUp_View", 0,
                                "Critter_Haven_Monkey_DressUp"},
                    AnimalVisit{Screen::Monkey_Panda_DressUp_View, "Monkey_Panda_DressUp_View", 7, ""}),
    [](const auto& each) {
        return each.param.name + (each.param.animal < 0 ? "Minus" : "") +
               std::to_string(std::abs(each.param.animal));
    });

/// The rightmost arrow in view, which leads on.
Seen arrowOn(const Player& player) {
    const auto arrows = player.findAll("Animal_Level_Previous.png");
    if (arrows.empty()) throw std::runtime_error("no arrow in view");
    return std::ranges::max(arrows, {}, [](const Seen& arrow) { return arrow.box.left; });
}

/// That the page in view is the animal's alone, with both arrows, or on the first page only the one leading
/// on.
void expectAnimalPage(const Player& player, int animal) {
    const auto animals = player.findAll("Animal_*_LevelScreen.png");
    ASSERT_EQ(animals.size(), 1);
    EXPECT_EQ(animals.front().picture, numbered("Animal_%d_LevelScreen.png", animal));
    EXPECT_EQ(player.findAll("Animal_Level_Previous.png").size(), animal == 1 ? 1 : 2);
    EXPECT_GT(arrowOn(player).centre().x, 384);
}

class TheAnimalLevels : public testing::TestWithParam<int> {};

TEST_P(TheAnimalLevels, OfNoAnimalStayOnTheFirstPageAndPlayOn) {
    const int animal = GetParam();
    Player player;
    game::Char_No = animal;
    player.tap("Play_Button.png");
    player.waitForScreen("Main_Level_Screen");
    player.tap("GlimmerwoodiaGirl_Main_Level_1.png");
    player.waitForScreen("Level_Screen");
    player.wait(0.6);
    expectAnimalPage(player, 1);
    std::vector<std::string> tiles;
    for (const Seen& tile : player.findAll("Animal_Level_*able.png")) tiles.push_back(tile.picture);
    EXPECT_THAT(tiles,
                testing::UnorderedElementsAre("Animal_Level_1_Enable.png", "Animal_Level_2_Disable.png",
                                              "Animal_Level_3_Disable.png"));

    // The monkey's shut levels stay shut, and its open one opens, still for the number that was set.
    player.takeEvents();
    player.tap("Animal_Level_2_Disable.png");
    player.tap("Animal_Level_3_Disable.png");
    player.tap(Vec2{300, 700});
    player.wait(0.5);
    EXPECT_EQ(player.count("host show_RectAngle_BannerAd *"), 0);
    player.tap("Animal_Level_1_Enable.png");
    player.waitForScreen("Surgery_View");
    EXPECT_EQ(game::Char_No, animal);

    // Back on the first page, the arrow leads on to the second animal, and the number follows the page.
    player.leave();
    ASSERT_EQ(player.screen(), "Level_Screen");
    player.wait(0.6);
    expectAnimalPage(player, 1);
    player.tap(arrowOn(player).centre());
    player.wait(0.6);
    expectAnimalPage(player, 2);
    EXPECT_EQ(game::Char_No, 2);
    allowMissing(player, numbered("Animal_%d_", animal));
}

INSTANTIATE_TEST_SUITE_P(Numbers, TheAnimalLevels, testing::Values(7, -1), [](const auto& each) {
    return (each.param < 0 ? "Minus" : "") + std::to_string(std::abs(each.param));
});

TEST(Numbers, ANecklaceDesignThatIsNoneKeepsItsSlotsOutOfSight) {
    for (const int design : {4, -1}) {
        SCOPED_TRACE(design);
        Player player;
        game::Girl_NecklessDesign_Level_No = design;
        open(player, Screen::Girl_NecklessDesign, "Girl_NecklessDesign");
        const std::string art = numbered("GlimmerwoodiaGirl_NecklessDesign_Level_%d_Use_Item_", design);
        const auto slots = allUnder<engine::Sprite>(*engine::stage().runningScene(), [&](const auto& sprite) {
            return sprite.picture().starts_with(art);
        });
        ASSERT_EQ(slots.size(), 4);
        for (const engine::Sprite* slot : slots) EXPECT_GT(slot->position().x, 100000);

        // An item still flies off towards its slot, and the scene goes on.
        player.tap("GlimmerwoodiaGirl_NecklessDesign_Button_1.png");
        player.wait(0.6);
        player.takeEvents();
        player.tap("GlimmerwoodiaGirl_NecklessDesign_Panel_Item_1_1.png");
        player.wait(1);
        EXPECT_EQ(player.count("particles *"), 1);
        allowMissing(player, art);
    }
}

TEST(Numbers, AHairDesignThatIsNoneIsTheFirst) {
    for (const int design : {0, 5, -1}) {
        SCOPED_TRACE(design);
        Player player;
        game::Girl_HairDesign_Level_No = design;
        open(player, Screen::Girl_HairDesign, "Girl_HairDesign");
        EXPECT_EQ(game::Girl_HairDesign_Level_No, 1);
        EXPECT_TRUE(player.sees("GlimmerwoodiaGirl_HairDesign_Level_1_Default_Hair.png"));
        player.tap("*_HairDesign_Arrow_*");
        EXPECT_TRUE(player.sees("GlimmerwoodiaGirl_HairDesign_Level_1_Tap_1.png"));
    }
}

}  // namespace
}  // namespace test
