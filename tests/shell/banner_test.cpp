// Under a banner a screen shrinks towards its top edge; a touch must still land on what is drawn under it.

#include "animal/care_player.h"
#include "app/globals.h"
#include "support/random_player.h"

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

/// A tool that follows the finger, and a step that it does.
struct Held {
    const char* name;
    Stop stop;
    /// Picks it up, and leaves the finger down.
    std::function<void(CarePlayer&)> pickUp;
    std::string tool;
    /// How far across the window the finger goes up and down.
    float x;
    /// Picks it up again and does its step, aiming where the target is drawn; `banner` is the screen's
    /// vertical scale.
    std::function<void(CarePlayer&, float banner)> work;
    std::function<bool(const CarePlayer&)> done;
};

void pickTool(CarePlayer& player, const std::string& button, double flight, Vec2 finger) {
    player.tap(button);
    player.wait(flight);
    player.down(finger);
}

/// Of those by that name, the one nearest the finger.
Seen nearest(const Player& player, const std::string& picture, Vec2 finger) {
    std::vector<Seen> seen = player.findAll(picture);
    if (seen.empty()) throw std::runtime_error("no " + picture);
    return std::ranges::min(seen, {},
                            [&](const Seen& each) { return (each.box.centre() - finger).length(); });
}

constexpr const char* kHairSpaHand = "GlimmerwoodiaHair_Spa_hand.png";
constexpr const char* kNailTips = "*Nail_Upper_Cut_*";

const std::vector<Held> kHeld{
    {"SpaHand",
     {game::Screen::HairSpa},
     [](CarePlayer& player) {
         pickTool(player, "*HairSpa_button_1.png", 1.5, {384, 600});
     },
     kHairSpaHand,
     384,
     [](CarePlayer& player, float) {
         player.tap("*HairSpa_button_1.png");
         player.wait(1.5);
         player.scribble([&] { return player.find("*HairSpa_button_2.png").enabled == true; },
                         player.find("*_spa_Hair_1.png").box);
     },
     [](const CarePlayer& player) { return player.find("*HairSpa_button_2.png").enabled == true; }},
    {"NailCutter",
     {game::Screen::NailDecoration},
     [](CarePlayer& player) {
         pickTool(player, "*Nail_Spa_MainTool_1.png", 0.6, {700, 600});
     },
     "*_cutter_Use_*",
     700,
     [](CarePlayer& player, float banner) {
         // The blades are this far from the finger, and shrink with the screen.
         const Vec2 grip{110, 75 * banner};
         player.tap("*Nail_Spa_MainTool_1.png");
         player.wait(0.6);
         for (int nail = 1; nail <= 5; ++nail) {
             player.down({600, 400});
             player.move(player.find(numbered("*Upper_Cut_%d.png", nail)).centre() + grip);
             player.up();
         }
         player.wait(0.5);
     },
     [](const CarePlayer& player) { return !player.sees(kNailTips); }},
    {"AnimalTrimmer",
     {game::Screen::Animal_Spa_View, 1},
     [](CarePlayer& player) {
         player.pickTool();
         player.down({700, 900});
     },
     "Animal_Spa_Panel_Tool_1.png",
     700,
     [](CarePlayer& player, float) { player.play(CarePlayer::spa(), "magnifier"); },
     [](const CarePlayer& player) { return player.isToolOffered(); }},
    {"Chisel",
     {game::Screen::Girl_Ring_Maker_GoldBarCut},
     [](CarePlayer& player) { player.down(player.find("*_Khilo_1.png").centre()); },
     "*_Khilo_*",
     150,
     [](CarePlayer& player, float) {
         player.down(player.find("*_Khilo_1.png").centre());
         player.slideTo(player.find("Glimmerwoodia_Round_Hint.png").box.centre());
         player.up();
         player.wait(0.1);
     },
     [](const CarePlayer& player) { return player.sees("*_Hathodo_*"); }},
};

/// Where the tool is drawn, from the finger, near the bottom and near the top of the window.
std::vector<Rect> heldNearTheEdges(const Held& held, float banner) {
    CarePlayer player;
    player.setBannerScale(banner);
    RandomPlayer(player, 1).jumpTo(held.stop);
    held.pickUp(player);
    std::vector<Rect> fromFinger;
    for (const Vec2 finger : {Vec2{held.x, 60}, Vec2{held.x, 980}}) {
        player.slideTo(finger);
        player.wait(0.3);
        const Rect box = nearest(player, held.tool, finger).box;
        fromFinger.push_back(
            {box.left - finger.x, box.bottom - finger.y, box.right - finger.x, box.top - finger.y});
    }
    player.up();
    return fromFinger;
}

TEST(Banner, ACarriedToolIsDrawnWhereItIsHeldAndWorksWhereItsTargetIsDrawn) {
    for (const Held& held : kHeld) {
        SCOPED_TRACE(held.name);
        const std::vector<Rect> plain = heldNearTheEdges(held, 1);
        const std::vector<Rect> shrunk = heldNearTheEdges(held, kBanner);
        // The screen shrinks upwards, and the tool with it, about the finger that holds it.
        const float scale = shrunk.front().size().y / plain.front().size().y;
        for (size_t at = 0; at < plain.size(); ++at) {
            SCOPED_TRACE(at == 0 ? "near the bottom" : "near the top");
            EXPECT_NEAR(shrunk[at].left, plain[at].left, 0.5);
            EXPECT_NEAR(shrunk[at].right, plain[at].right, 0.5);
            EXPECT_NEAR(shrunk[at].bottom, plain[at].bottom * scale, 0.5);
            EXPECT_NEAR(shrunk[at].top, plain[at].top * scale, 0.5);
        }

        CarePlayer player;
        player.setBannerScale(kBanner);
        RandomPlayer(player, 1).jumpTo(held.stop);
        player.wait(0.5);
        held.work(player, scale);
        EXPECT_TRUE(held.done(player));
    }
}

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
