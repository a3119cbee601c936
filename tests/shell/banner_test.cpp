// Under a banner a screen shrinks towards its top edge; a touch must still land on what is drawn under it.

#include "app/globals.h"
#include "support/player.h"

namespace test {
namespace {

constexpr float kBanner = 0.9;
/// How far inside a drawn edge a finger goes down: near the top is where the screen has moved most.
constexpr float kInside = 8;

Vec2 nearTheTop(const Rect& box) {
    return {box.centre().x, box.top - kInside};
}

/// Gives the screen that is showing its banner and lets its cards and tiles arrive.
void shrink(Player& player) {
    player.setBannerScale(kBanner);
    player.wait(2.6);
}

TEST(Banner, OnTheLegSpaHubOnlyACardAsDrawnIsChosen) {
    Player player;
    player.openBeautyLevel(4);
    shrink(player);
    const Rect top = player.find("GlimmerwoodiaLegSpa_Level_1.png").box;
    const Rect bottom = player.find("GlimmerwoodiaLegSpa_Level_2.png").box;
    ASSERT_GT(top.bottom - bottom.top, 20) << "no gap between the cards";
    player.takeEvents();

    player.tap(Vec2{bottom.centre().x, bottom.bottom - 50});
    player.tap(Vec2{bottom.centre().x, (top.bottom + bottom.top) / 2});
    player.wait(1);
    EXPECT_THAT(player.events(), testing::IsEmpty()) << "a tap beside the cards does nothing";
    EXPECT_EQ(player.screen(), "Girl_LegSpa_LEVEL_SCREEN");

    player.tap(nearTheTop(bottom));
    player.waitForScreen("FootSpa");
}

TEST(Banner, APuzzlePieceIsPickedAndCarriedWhereItIsDrawn) {
    Player player;
    player.openBeautyLevel(12);
    player.tap("*PuzzleView_Button_1.png");
    shrink(player);
    constexpr const char* kPiece = "*_Puzzle_1_pice_1_use.png";
    player.takeEvents();
    player.down(nearTheTop(player.find(kPiece).box));
    EXPECT_EQ(player.count("sound tap_sound.mp3"), 1);
    for (const Vec2 finger : {Vec2{300, 300}, Vec2{500, 700}}) {
        player.slideTo(finger);
        EXPECT_LT((player.find(kPiece).centre() - finger).length(), 1) << "the piece stays under the finger";
    }
    player.up();
}

struct Aim {
    const char* name;
    std::function<void(Player&)> open;
    std::string target;
    /// Where the finger then takes it, for what is carried; empty for a tap.
    std::string carriedTo;
    std::function<bool(const Player&)> done;
    /// How long the banner is known before the touch.
    float settle = 2.6;
};

void enter(Player& player, const std::string& card, const std::string& screen) {
    player.wait(2.6);
    player.tap(card);
    player.waitForScreen(screen);
}

auto reaches(const std::string& screen) {
    return [screen](const Player& player) { return player.screen() == screen; };
}

auto hears(const std::string& event) {
    return [event](const Player& player) { return player.count(event) > 0; };
}

const auto openLevel = [](int level) { return [level](Player& player) { player.openBeautyLevel(level); }; };

const auto openRingHub = [](Player& player) {
    player.openBeautyLevel(10);
    enter(player, "*Jewellery_Level_2.png", "Girl_Ring_Maker_LEVEL_SCREEN");
};

TEST(Banner, OnEveryScreenThatShrinksATouchLandsOnWhatIsDrawn) {
    const std::vector<Aim> aims{
        {"the title's play button", [](Player&) {}, "Play_Button.png", "", reaches("Main_Level_Screen")},
        {"a necklace card",
         [](Player& player) {
             player.openBeautyLevel(10);
             enter(player, "*Jewellery_Level_1.png", "Girl_NecklessDesign_LEVEL_SCREEN");
         },
         "*_NecklessDesign_Level_3.png", "",
         [](const Player& player) {
             return player.screen() == "Girl_NecklessDesign" && game::Girl_NecklessDesign_Level_No == 3;
         }},
        {"a hairstyle card", openLevel(16), "*_Level_Hair_3.png", "",
         [](const Player& player) { return player.sees("*_Level_3_Default_Hair.png"); }},
        {"the ring hub's open tile", openRingHub, "*_Level_1_Enable.png", "",
         reaches("Girl_Ring_Maker_RingChoose")},
        {"a ring to choose",
         [](Player& player) {
             openRingHub(player);
             enter(player, "*_Level_1_Enable.png", "Girl_Ring_Maker_RingChoose");
         },
         "*_Choose_Ring_1.png", "", reaches("Girl_Ring_Maker_GoldBarCut")},
        {"the hairstyle's arrow",
         [](Player& player) {
             player.openBeautyLevel(16);
             enter(player, "*_Level_Hair_1.png", "Girl_HairDesign");
         },
         "*_HairDesign_Arrow_*", "", [](const Player& player) { return player.sees("*_Level_1_Tap_1.png"); }},
        {"a cloth on the floor", openLevel(13), "*_cloth 1.png", "*_basket 1.png",
         [](const Player& player) {
             return player.find("*_basket 1.png").box.contains(player.find("*_cloth 1.png").centre());
         }},
        {"a thing and its shadow", openLevel(14), "*_Part_8.png", "*_shadow_8.png",
         [](const Player& player) { return !player.sees("*_shadow_8.png"); }},
        // This popup takes a second over its shrinking, and is touched while it is under way.
        {"a language in the popup",
         [](Player& player) {
             player.wait(1);
             player.tap("Multi_Button.png");
             player.wait(0.6);
         },
         "Language_4.png", "", hears("store set_language 4"), 0.5},
    };
    for (const Aim& aim : aims) {
        SCOPED_TRACE(aim.name);
        Player player;
        aim.open(player);
        player.setBannerScale(kBanner);
        player.wait(aim.settle);
        player.down(nearTheTop(player.find(aim.target).box));
        if (!aim.carriedTo.empty()) player.slideTo(player.find(aim.carriedTo).centre());
        player.up();
        player.wait(0.5);
        EXPECT_TRUE(aim.done(player)) << player.screen();
    }
}

}  // namespace
}  // namespace test
