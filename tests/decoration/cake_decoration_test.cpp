#include "support/player.h"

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
            const std::string name =
                seen.picture.substr(prefix.size(), seen.picture.find('.') - prefix.size());
            if (std::isdigit(name.back()) != 0) names.push_back(name);
        }
        return names;
    }

    /// Previous, then next.
    std::pair<int, int> arrowOpacities() const {
        const auto arrows = player.findAll("*_arrow.png");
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
    for (const auto& [item, count, sound] : {Page{"cake_%d", 3, "sound tap_sound.mp3"},
                                             {"cake_3_%d", 3, "sound click.mp3"},
                                             {"cake_use_%d", 3, "sound Change_Sound.mp3"},
                                             {"clipart_%d", 5, "sound click.mp3"},
                                             {"toy_%d", 4, "sound texture_change.mp3"}}) {
        player.takeEvents();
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
    EXPECT_EQ(arrowOpacities(), std::pair(150, 255));
    turn(kPrevious);
    turn(kNext, 2);
    EXPECT_NEAR(player.find("*_cake_use_2_panel.png").centre().x, 395, 0.1);
    EXPECT_EQ(arrowOpacities(), std::pair(255, 255));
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
    EXPECT_THAT(onPlate(), ElementsAre("cake_1", "cake_2_3"));
    turn(kNext);
    choose("cake_1_3");
    EXPECT_THAT(onPlate(), ElementsAre("cake_1", "cake_1_3"));
}

TEST_F(CakeDecoration, AToyNeverHangsOverAnEmptyPlate) {
    turn(kNext, 4);
    choose("toy_4");
    EXPECT_THAT(onPlate(), ElementsAre("cake_1", "toy_4"));
}

}  // namespace
}  // namespace test
