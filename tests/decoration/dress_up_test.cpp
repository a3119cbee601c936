/*
 * Describes the dress-up scene as a Wardrobe and runs the common item checks on it. A second test
 * covers what is particular to this scene: she starts with a garment in each slot, a garment lands
 * where it will stay, and the layers keep their order. Names of worn garments come from the same
 * pattern that the wardrobe uses.
 */
#include "decoration/decoration_player.h"

namespace test {
namespace {

// The values are the category numbers in the picture names, so they start at 1 and Shoes is also
// the last category.
enum Category { Gown = 1, Bag, Necklace, Shoes };

Wardrobe dressUp() {
    return {.open = [](Player& player) { player.openBeautyLevel(9); },
            .lastCategory = Shoes,
            .categoryButton = "GlimmerwoodiaDressUp_button_%d.png",
            .itemButton = "GlimmerwoodiaDressUp_Panel_Item_%d_%d.png",
            .worn = "GlimmerwoodiaDressUp_Use_Item_%d_%d.png",
            .lockKey = "GlimmerwoodiaDressUp_Item_lock[%d][%d]"};
}

std::string garment(Category category, int item) {
    return numbered(dressUp().worn, category, item);
}

TEST(DresssUp, EveryItemCanBeWorn) {
    playEveryItem(dressUp());
}

TEST(DresssUp, SheStartsDressedAndGarmentsLandInPlaceUnderHerHairAndHands) {
    DecorationPlayer player(dressUp());
    EXPECT_EQ(player.count("host SET_GAME_SCREEN_NAME Glimmerwoodia_DresssUp"), 1);
    EXPECT_THAT(player.picturesWorn(), testing::ElementsAre(garment(Shoes, 1), garment(Gown, 1),
                                                            garment(Necklace, 1), garment(Bag, 1)));
    player.keepShot("DresssUp_0");

    // Item 5 is locked by default, so this also earns the gown reward.
    player.wear(Gown, 5);
    player.keepShot("DresssUp_mid");
    player.wear(Bag, 3);
    player.wear(Necklace, 3);
    player.choose(Shoes);
    player.tapItem(2);
    Vec2 landing;
    // While the old shoes are still on, the place of the flying pair is noted again and again.
    // When they vanish, landing holds the last place before touchdown, which must be within 30 of
    // where the new pair comes to rest.
    player.waitUntil([&] {
        if (!player.wears(Shoes, 1)) return true;
        landing = player.find(garment(Shoes, 2)).box.centre();
        return false;
    });
    player.wait(3);
    EXPECT_LT((player.find(garment(Shoes, 2)).box.centre() - landing).length(), 30)
        << "the stage is moved and scaled, and the copy must allow for it";
    player.keepShot("DresssUp_end");

    std::vector<std::string> layers;
    for (const Seen& seen : player.findAll("GlimmerwoodiaDressUp_*")) layers.push_back(seen.picture);
    const std::vector<std::string> fromBack{"GlimmerwoodiaDressUp_char_makeup.png",
                                            garment(Shoes, 2),
                                            garment(Gown, 5),
                                            garment(Necklace, 3),
                                            garment(Bag, 3),
                                            "GlimmerwoodiaDressUp_char_Hair.png",
                                            "GlimmerwoodiaDressUp_hand.png"};
    // Searches for an unbroken run, so no other picture of this scene may lie between these
    // layers.
    EXPECT_FALSE(std::ranges::search(layers, fromBack).empty()) << testing::PrintToString(layers);
}

}  // namespace
}  // namespace test
