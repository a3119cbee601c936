/*
 * Dresses a shoe in the shoe room and checks which pieces stay on together. shoes() names the
 * room's pictures, lock keys and locked items for DecorationPlayer and playEveryItem(). The tests
 * follow a chain of choices, compare the screen with and without the plain shoe beneath another,
 * and check that an item appears without flying. patchesOfChange() does the comparison pixel by
 * pixel.
 */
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
        // The categories in which item 3 is on after this choice and the rows before it, in
        // ascending order, as the loop below collects them.
        std::vector<int> thenWorn;
    };
    // Each row starts from the look the last one left: Lace and Pattern replace each other, a new
    // shoe removes either, and Trim and Ornament stay.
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
    // Not among the locked items, and not 8, the plain shoe, so wears(Shoe, 3) tells a chosen shoe
    // from that one.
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

/// Pixels that differ noticeably, as do the four around them: a patch of colour, not the soft rim of an
/// outline.
int patchesOfChange(const drive::Snapshot& before, const drive::Snapshot& after) {
    const auto differs = [&](int x, int y) {
        const size_t at = static_cast<size_t>(y * before.width + x);
        const engine::Tint a = before.pixels[at];
        const engine::Tint b = after.pixels[at];
        // Summed over the channels: 8 in each makes 24 and does not count, 9 in each makes 27 and
        // does.
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
    };
    int count = 0;
    // The outermost pixels are left out because they lack a neighbour. A changed square of 3 by 3
    // counts as 1, a line one pixel wide as 0.
    for (int y = 1; y + 1 < before.height; ++y) {
        for (int x = 1; x + 1 < before.width; ++x) {
            if (differs(x, y) && differs(x - 1, y) && differs(x + 1, y) && differs(x, y - 1) &&
                differs(x, y + 1)) {
                ++count;
            }
        }
    }
    return count;
}

// The plain shoe stays on under every other, and nothing of it may show past them.
TEST(ShoeDecoration, NoShoeLetsThePlainOneShowThrough) {
    DecorationPlayer player(shoes());
    const auto plain =
        allUnder<engine::Sprite>(*engine::stage().runningScene(), [](const engine::Sprite& shoe) {
            return shoe.picture() == "GlimmerwoodiaGirl_ShoesDecoration_Use_Item_1_8.png" &&
                   dynamic_cast<const engine::Button*>(&shoe) == nullptr;
        });
    // front() below needs a sprite to be there, and a second one would leave it open which to
    // hide.
    ASSERT_EQ(plain.size(), 1);
    for (int shoe = 1; shoe <= 10; ++shoe) {
        // With the plain shoe itself chosen, hiding it would change the picture by right.
        if (shoe == 8) continue;
        player.wear(Shoe, shoe);
        const auto over = player.snapshot();
        plain.front()->setVisible(false);
        EXPECT_EQ(patchesOfChange(over, player.snapshot()), 0) << "shoe " << shoe;
        // Back on before the next shoe is tried, so that its first snapshot has the plain one
        // underneath.
        plain.front()->setVisible(true);
    }
}

TEST(ShoeDecoration, AnItemIsOnAtOnceWithoutFlying) {
    DecorationPlayer player(shoes());
    player.choose(Ornament);
    player.takeEvents();
    player.tapItem(1);
    player.wait(0.05);
    // Three frames after the tap the item is there once, with no second copy on its way, and its
    // burst has begun.
    EXPECT_EQ(player.copiesOf(Ornament, 1), 1);
    EXPECT_EQ(player.count("particles *"), 1);
}

}  // namespace
}  // namespace test
