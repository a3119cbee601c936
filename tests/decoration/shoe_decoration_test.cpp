#include "decoration/decoration_player.h"

namespace test {
namespace {

enum Category { Shoe = 1, Pattern, Lace, Trim, Ornament };

Wardrobe shoes() {
    return {.open = [](Player& player) { player.openBeautyLevel(11); },
            .lastCategory = Ornament,
            .locked = {2, 4, 6, 8, 10},
            .categoryButton = "*_ShoesDecoration_Button_%d.png",
            .itemButton = "*_ShoesDecoration_Panel_Item_%d_%d.png",
            .worn = "*_ShoesDecoration_Use_Item_%d_%d.png",
            .lockKey = "GlimmerwoodiaGirl_ShoesDecoration_Item_lock[%d][%d]"};
}

TEST(ShoeDecoration, EveryItemGoesOnOnceItIsFree) {
    playEveryItem(shoes());
}

TEST(ShoeDecoration, PatternAndLaceGiveWayToEachOtherAndToANewShoe) {
    struct Choice {
        int category;
        std::vector<int> thenWorn;
    };
    const std::vector<Choice> choices{
        {Pattern, {Pattern}},
        {Ornament, {Pattern, Ornament}},
        {Shoe, {Shoe, Ornament}},
        {Lace, {Shoe, Lace, Ornament}},
        {Trim, {Shoe, Lace, Trim, Ornament}},
        {Pattern, {Shoe, Pattern, Trim, Ornament}},
        {Lace, {Shoe, Lace, Trim, Ornament}},
        {Shoe, {Shoe, Trim, Ornament}},
    };
    constexpr int kItem = 3;

    DecorationPlayer player(shoes());
    EXPECT_EQ(player.count("host * Glimmerwoodia_Girl_ShoesDecoration"), 1);
    player.keepShot("Girl_ShoesDecoration_0");
    for (const auto& [chosen, thenWorn] : choices) {
        player.wear(chosen, kItem);
        std::vector<int> worn;
        for (int category = Shoe; category <= Ornament; ++category) {
            if (player.wears(category, kItem)) worn.push_back(category);
        }
        EXPECT_EQ(worn, thenWorn) << "after category " << chosen;
        EXPECT_TRUE(player.wears(Shoe, 8)) << "the plain shoe stays underneath";
        if (chosen == Trim) player.keepShot("Girl_ShoesDecoration_mid");
    }
    player.keepShot("Girl_ShoesDecoration_end");
}

TEST(ShoeDecoration, AnItemIsOnAtOnceWithoutFlying) {
    DecorationPlayer player(shoes());
    player.choose(Ornament);
    player.takeEvents();
    player.tapItem(1);
    player.wait(0.05);
    EXPECT_EQ(player.copiesOf(Ornament, 1), 1);
    EXPECT_EQ(player.count("particles *"), 1);
}

}  // namespace
}  // namespace test
