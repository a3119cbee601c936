/*
 * Plays the cake scene by tapping and checks which numbered pictures lie on the plate and in what
 * order. The fixture opens the scene anew for each test, on the first page of a shelf that two
 * arrows turn. An item can be tapped only while its page is showing, so the tests turn to it
 * first, choose it, and then compare the plate's names from the bottom up.
 */
#include "decoration/decoration_player.h"

namespace test {
namespace {

using testing::ElementsAre;
using Names = std::vector<std::string>;

constexpr Vec2 kNext{700, 512};
constexpr Vec2 kPrevious{100, 512};

class CakeDecoration : public testing::Test {
protected:
    CakeDecoration() {
        player.openBeautyLevel(15);
        player.wait(1);
    }

    void turn(Vec2 arrow, int times = 1) {
        // The taps follow each other without a wait, and one pause at the end covers the whole
        // run, so several turns test quick tapping.
        for (int tap = 0; tap < times; ++tap) player.tap(arrow);
        player.wait(0.6);
    }

    /// Aims at the thing itself, which stands below the middle of its picture.
    void choose(const std::string& item) {
        player.tap(player.find("GlimmerwoodiaCakeDecoration_" + item + "_panel.png").centre() - Vec2{0, 40});
    }

    /// From the bottom up.
    Names onPlate() const {
        const std::string prefix = "GlimmerwoodiaCakeDecoration_";
        Names names;
        for (const Seen& seen : player.findAll(prefix + "*.png")) {
            // The name is what stands between the prefix and the first dot. A shelf picture gives
            // cake_2_panel and is dropped for its last letter, while cake_2.png gives cake_2 and
            // is kept.
            const std::string name =
                seen.picture.substr(prefix.size(), seen.picture.find('.') - prefix.size());
            if (std::isdigit(name.back()) != 0) names.push_back(name);
        }
        return names;
    }

    /// Previous, then next.
    std::pair<int, int> arrowOpacities() const {
        const auto arrows = player.findAll("*_arrow.png");
        // Relies on both arrows being in view and on the next arrow coming first in the list, as
        // the banner test does with front().
        return {arrows[1].opacity, arrows[0].opacity};
    }

    Player player;
};

TEST_F(CakeDecoration, EveryItemGoesOnThePlateInPlaceOfTheLastOfItsKind) {
    struct Page {
        const char* item;
        int count;
        const char* sound;
    };
    EXPECT_EQ(player.count("host SET_GAME_SCREEN_NAME Glimmerwoodia_CakeDecoration"), 1);
    player.keepShot("CakeDecoration_0");
    Names plate;
    // The creams are those of cake 3 because the first page ends with cake_3 on the plate, so
    // choosing them leaves the cake alone.
    for (const auto& [item, count, sound] : {Page{"cake_%d", 3, "sound tap_sound.mp3"},
                                             {"cake_3_%d", 3, "sound click.mp3"},
                                             {"cake_use_%d", 3, "sound Change_Sound.mp3"},
                                             {"clipart_%d", 5, "sound click.mp3"},
                                             {"toy_%d", 4, "sound texture_change.mp3"}}) {
        // Drops the sounds of earlier pages: click.mp3 is expected 3 times on the second page and
        // 5 times on the fourth.
        player.takeEvents();
        // A new page adds one entry, and each choice on it overwrites that entry. The second page
        // thus goes from cake_3, cake_3_1 to cake_3, cake_3_2.
        plate.emplace_back();
        for (int number = 1; number <= count; ++number) {
            plate.back() = numbered(item, number);
            choose(plate.back());
            EXPECT_EQ(onPlate(), plate);
        }
        EXPECT_EQ(player.count(sound), count);
        player.keepShot(plate.size() == 3 ? "CakeDecoration_mid" : "CakeDecoration_" + plate.back());
        turn(kNext);
    }
    player.leave();
    player.openBeautyLevel(15);
    EXPECT_EQ(onPlate(), Names{});
}

TEST_F(CakeDecoration, QuickTapsTurnAPageEachAndStopAtTheEnds) {
    // An arrow is dimmed to 150 where there is no page left in its direction.
    EXPECT_EQ(arrowOpacities(), std::pair(150, 255));
    turn(kPrevious);
    turn(kNext, 2);
    EXPECT_NEAR(player.find("*_cake_use_2_panel.png").centre().x, 395, 0.1);
    EXPECT_EQ(arrowOpacities(), std::pair(255, 255));
    // From the third page only two turns are left, so three of these five taps must do nothing. Of
    // the six taps back, four count.
    turn(kNext, 5);
    EXPECT_NEAR(player.find("*_toy_2_panel.png").centre().x, 334, 0.1);
    EXPECT_EQ(arrowOpacities(), std::pair(255, 150));
    turn(kPrevious, 6);
    EXPECT_NEAR(player.find("*_cake_2_panel.png").centre().x, 395, 0.1);
    EXPECT_EQ(arrowOpacities(), std::pair(150, 255));
}

TEST_F(CakeDecoration, ACreamBringsTheCakeItIsShownOnAndStaysWhenTheCakeChanges) {
    turn(kNext);
    choose("cake_2_2");
    EXPECT_THAT(onPlate(), ElementsAre("cake_2", "cake_2_2"));
    choose("cake_2_3");

    turn(kPrevious);
    choose("cake_1");
    // The cream is still the one made for cake 2. Only the next choice of a cream, from those now
    // offered for cake 1, replaces it.
    EXPECT_THAT(onPlate(), ElementsAre("cake_1", "cake_2_3"));
    turn(kNext);
    choose("cake_1_3");
    EXPECT_THAT(onPlate(), ElementsAre("cake_1", "cake_1_3"));
}

TEST_F(CakeDecoration, BeforeAnyCakeATrimmingOrAToyGoesOnByItself) {
    turn(kNext, 2);
    choose("cake_use_2");
    turn(kNext);
    choose("clipart_3");
    turn(kNext);
    choose("toy_4");
    EXPECT_THAT(onPlate(), ElementsAre("cake_use_2", "clipart_3", "toy_4"));
    turn(kPrevious, 4);
    choose("cake_2");
    // The cake is chosen last but must slip in beneath the rest.
    EXPECT_THAT(onPlate(), ElementsAre("cake_2", "cake_use_2", "clipart_3", "toy_4"));
}

// The screen shrinks towards its top edge for a banner; a tap counts where the pictures are drawn.
TEST_F(CakeDecoration, UnderABannerATapChoosesWhatIsDrawnUnderTheFinger) {
    player.setBannerScale(0.9);
    player.wait(0.5);
    const Rect cake = player.find("*_cake_2_panel.png").box;
    ASSERT_NEAR(cake.size().y, 180, 1) << "the screen has not shrunk";
    // Shrinking towards the top lifts the lower edge of the picture, so this tap falls just below
    // what is drawn and must miss. The one after it lies 4 inside the edge.
    player.tap(Vec2{cake.centre().x, cake.bottom - 12});
    EXPECT_THAT(onPlate(), ElementsAre());
    player.tap(Vec2{cake.centre().x, cake.bottom + 4});
    EXPECT_THAT(onPlate(), ElementsAre("cake_2"));

    // The arrow has moved with the screen, so its place is looked up instead of using kNext. Four
    // turns lead to the fifth page, the toys.
    turn(player.findAll("*_arrow.png").front().centre(), 4);
    const Rect toy = player.find("*_toy_3_panel.png").box;
    player.tap(Vec2{toy.centre().x, toy.bottom - 12});
    player.tap(Vec2{toy.centre().x, toy.bottom + 4});
    EXPECT_THAT(onPlate(), ElementsAre("cake_2", "toy_3"));
}

// The menu button takes every tap on its box, so a choice that it hides in part could not be had there.
TEST_F(CakeDecoration, NothingOnTheShelfLiesUnderTheMenuButton) {
    const Rect cog = player.find("Setting-Button.png").box;
    engine::Node& screen = *engine::stage().runningScene();
    const auto shelf = allUnder<engine::Sprite>(screen, [](const engine::Sprite& sprite) {
        return sprite.picture().ends_with("_panel.png") &&
               sprite.picture() != "GlimmerwoodiaCakeDecoration_panel.png";
    });
    // Three cakes, three creams, three of the cake_use kind, five cliparts and four toys, counted
    // whether their page is showing or not.
    ASSERT_EQ(shelf.size(), 18);
    // What the panel's buttons would hide comes to light without them.
    for (engine::Button* button : allUnder<engine::Button>(screen, [](const engine::Button& button) {
             return !button.picture().ends_with("_arrow.png");
         })) {
        button->setVisible(false);
    }
    for (int page = 1; page <= 5; ++page) {
        // With the whole shelf hidden, a picture of the bare screen is taken. Each choice is then
        // shown alone, and any changed pixel inside the button's box means that it reaches there.
        for (engine::Sprite* choice : shelf) choice->setVisible(false);
        const auto bare = player.snapshot();
        for (engine::Sprite* choice : shelf) {
            choice->setVisible(true);
            EXPECT_EQ(difference(bare, player.snapshot(), cog), 0)
                << choice->picture() << " on page " << page;
            choice->setVisible(false);
        }
        // The shelf is put back before the page turns, and the next round hides it again.
        for (engine::Sprite* choice : shelf) choice->setVisible(true);
        turn(kNext);
    }
}

}  // namespace
}  // namespace test
