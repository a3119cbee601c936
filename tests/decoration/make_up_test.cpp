/*
 * Plays the make-up room as a player would and checks what she ends up wearing. makeUp() describes
 * the room to DecorationPlayer and playEveryItem(): how to open it, which category is the last and
 * how its pictures and lock keys are named. The tests then choose categories, tap items and
 * compare the worn pictures, which are listed from back to front.
 */
#include "decoration/decoration_player.h"

namespace test {
namespace {

// The values are the category numbers in the picture names: numbered(worn, Hairstyle, 4) gives
// GlimmerwoodiaMakeUp_Use_Item_8_4.png.
enum Category { Blush = 1, Lipstick, EyeColour, Tiara, EyeShadow, Lashes, Brows, Hairstyle, Top, Earrings };

Wardrobe makeUp() {
    return {.open = [](Player& player) { player.openBeautyLevel(7); },
            .lastCategory = Earrings,
            .categoryButton = "GlimmerwoodiaMakeUp_button_%d.png",
            .itemButton = "GlimmerwoodiaMakeUp_Panel_Item_%d_%d.png",
            .worn = "GlimmerwoodiaMakeUp_Use_Item_%d_%d.png",
            .lockKey = "GlimmerwoodiaMakeUp_Item_lock[%d][%d]"};
}

TEST(MakeUp, EveryItemCanBeWorn) {
    playEveryItem(makeUp());
}

TEST(MakeUp, EachCategoryShowsOnHerAndTheLookLastsForOneVisit) {
    constexpr Rect kPortrait{110, 280, 560, 1024};
    DecorationPlayer player(makeUp());
    EXPECT_EQ(player.count("host SET_GAME_SCREEN_NAME Glimmerwoodia_MakeUp"), 1);
    player.keepShot("MakeUp_0");

    std::vector<std::string> look;
    // look grows in this order and is compared with picturesWorn(), so the list runs from back to
    // front and not by number: Lipstick, 2, comes eighth.
    for (const int category :
         {Blush, EyeColour, EyeShadow, Lashes, Brows, Hairstyle, Top, Lipstick, Tiara, Earrings}) {
        const drive::Snapshot before = player.snapshot();
        player.wear(category, 2);
        EXPECT_GT(difference(before, player.snapshot(), kPortrait), 0.002) << "category " << category;
        look.push_back(numbered(makeUp().worn, category, 2));
        if (category == Hairstyle) player.keepShot("MakeUp_mid");
    }
    player.keepShot("MakeUp_end");
    EXPECT_EQ(player.picturesWorn(), look) << "from back to front";

    player.leave();
    player.openBeautyLevel(7);
    // Hairstyle 4 is what she wears on arrival; hairstyle 2 replaced it above, so it is missing
    // from look.
    EXPECT_THAT(player.picturesWorn(), testing::ElementsAre(numbered(makeUp().worn, Hairstyle, 4)));
}

TEST(MakeUp, TapsDuringTheFlightDoNotChangeWhatGoesOn) {
    DecorationPlayer player(makeUp());
    player.choose(Blush);
    player.tapItem(3);
    player.wait(0.1);
    EXPECT_LT(player.find(numbered(makeUp().worn, Blush, 3)).box.size().x, 200)
        << "only the small copy so far";
    player.tap(numbered(makeUp().itemButton, Blush, 4));  // Locked.
    player.choose(Lipstick);
    EXPECT_THAT(player.picturesWorn(), testing::ElementsAre(numbered(makeUp().worn, Blush, 3),
                                                            numbered(makeUp().worn, Hairstyle, 4)));

    // The reward for that locked tap goes to the category that is open when it comes.
    player.reward();
    EXPECT_FALSE(player.seesBadgeOn(4));
    player.choose(Blush);
    // The reward came with Lipstick open, so it freed Lipstick 4 and left Blush 4 locked.
    EXPECT_TRUE(player.seesBadgeOn(4));

    player.tapItem(1);
    player.tapItem(2);
    // No wait lies between the two taps, and the later one wins.
    player.wait(1);
    EXPECT_TRUE(player.wears(Blush, 2));
    EXPECT_FALSE(player.wears(Blush, 1));
}

}  // namespace
}  // namespace test
