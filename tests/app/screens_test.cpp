/*
 * Checks that the Screen values, the screen classes and the scenes they make agree with one
 * another. The kMakers table ties each value to its class through two function pointers, one that
 * makes the scene and one that recognises it. The test walks the table, compares the class's own
 * factory with game::createScene(), and then puts the latter's scene on the stage.
 */
#include "app/screen.h"
#include "scenes/animal/animal_spa.h"
#include "scenes/animal/surgery.h"
#include "scenes/decoration/animal_dress_up.h"
#include "scenes/decoration/cake_decoration.h"
#include "scenes/decoration/dress_up.h"
#include "scenes/decoration/gold_bar.h"
#include "scenes/decoration/hair_design.h"
#include "scenes/decoration/hair_design_hub.h"
#include "scenes/decoration/jewellery_hub.h"
#include "scenes/decoration/make_up.h"
#include "scenes/decoration/monkey_panda_dress_up.h"
#include "scenes/decoration/nail_decoration.h"
#include "scenes/decoration/necklace_design.h"
#include "scenes/decoration/necklace_hub.h"
#include "scenes/decoration/ring_box.h"
#include "scenes/decoration/ring_choice.h"
#include "scenes/decoration/ring_decoration.h"
#include "scenes/decoration/ring_hub.h"
#include "scenes/decoration/shoe_decoration.h"
#include "scenes/puzzle/picture_puzzle.h"
#include "scenes/puzzle/room_cleaning.h"
#include "scenes/puzzle/shadow_room.h"
#include "scenes/spa/back_spa.h"
#include "scenes/spa/face_spa.h"
#include "scenes/spa/feet_spa.h"
#include "scenes/spa/foot_care.h"
#include "scenes/spa/hair_spa.h"
#include "scenes/spa/leg_spa.h"
#include "scenes/spa/leg_spa_hub.h"
#include "scenes/spa/underarm_spa.h"
#include "shell/animal_levels.h"
#include "shell/beauty_levels.h"
#include "shell/title_screen.h"
#include "shell/world_choice.h"
#include "support/player.h"

namespace test {
namespace {

using game::Screen;
using SceneOf = std::shared_ptr<engine::Scene> (*)();

/// A screen, the name of the class that it is, and that class's own factory.
struct Maker {
    Screen screen;
    // Has to equal the name that the scene gives itself, by which the player also waits for it.
    std::string className;
    SceneOf createScene;
    // A type cannot be kept in a table, so this points to the holds() made for that class.
    bool (*holdsOne)(const engine::Scene&);
};

// The scene must have exactly one child, of this class or one derived from it. The size is tested
// first, so front() is not called on an empty list.
template <class ScreenClass>
bool holds(const engine::Scene& scene) {
    return scene.children().size() == 1 && dynamic_cast<ScreenClass*>(scene.children().front().get());
}

// One word gives all four fields: MAKER(HairSpa) stands for Screen::HairSpa, "HairSpa",
// game::HairSpa::createScene and holds<game::HairSpa>. It works only while the value and the class
// are spelt alike.
#define MAKER(name)                                                       \
    Maker {                                                               \
        Screen::name, #name, &game::name::createScene, &holds<game::name> \
    }

// Listed in the order of the Screen values, because the test compares each value with its index. A
// new screen must go in at the matching place.
const std::vector<Maker> kMakers{
    MAKER(Mainscreen),
    MAKER(Main_Level_Screen),
    MAKER(LevelScreen),
    MAKER(Level_Screen),
    MAKER(HairSpa),
    MAKER(BackSpa),
    MAKER(UnderArms),
    MAKER(Girl_LegSpa_LEVEL_SCREEN),
    MAKER(LegSpa),
    MAKER(FootSpa),
    MAKER(FeetSpa),
    MAKER(FaceSpa),
    MAKER(MakeUp),
    MAKER(NailDecoration),
    MAKER(DresssUp),
    MAKER(Girl_ShoesDecoration),
    MAKER(CakeDecoration),
    MAKER(Girl_HairDesign_LEVEL_SCREEN),
    MAKER(Girl_HairDesign),
    MAKER(Girl_Jewellery_LEVEL_SCREEN),
    MAKER(Girl_NecklessDesign_LEVEL_SCREEN),
    MAKER(Girl_NecklessDesign),
    MAKER(Girl_Ring_Maker_LEVEL_SCREEN),
    MAKER(Girl_Ring_Maker_RingChoose),
    MAKER(Girl_Ring_Maker_GoldBarCut),
    MAKER(Girl_RingDecoration),
    MAKER(Girl_RingBoxDecoration),
    MAKER(Animal_DressUp_View),
    MAKER(Monkey_Panda_DressUp_View),
    MAKER(Surgery_View),
    MAKER(Animal_Spa_View),
    MAKER(Puzzle_View),
    MAKER(Room_Cleaning),
    MAKER(Room_Shadow_View),
};

#undef MAKER

TEST(Screens, EachClassMakesItsOwnSceneAndTheScreenNameLeadsThere) {
    // The last value plus one is the number of screens, as they count from zero. If another screen
    // becomes the last, it has to be named here.
    ASSERT_EQ(kMakers.size(), static_cast<size_t>(Screen::Room_Shadow_View) + 1);
    Player player;
    for (size_t index = 0; index < kMakers.size(); ++index) {
        const Maker& maker = kMakers[index];
        // Adds the class name to any failure in this round, as the checks themselves do not say
        // which screen they are about.
        SCOPED_TRACE(maker.className);
        EXPECT_EQ(static_cast<size_t>(maker.screen), index) << "every screen once, in order";

        const auto own = maker.createScene();
        EXPECT_EQ(own->name(), maker.className);
        EXPECT_TRUE(maker.holdsOne(*own));
        // The first scene is still held by own, so its address cannot be used again and a
        // different pointer proves a second scene.
        EXPECT_NE(maker.createScene(), own) << "a new scene each time";

        const auto named = game::createScene(maker.screen);
        EXPECT_EQ(named->name(), maker.className);
        EXPECT_TRUE(maker.holdsOne(*named));

        // Takes over from the scene of the round before, so every screen is also shown once in a
        // running game.
        engine::stage().replaceScene(named);
        player.waitForScreen(maker.className);
    }
}

}  // namespace
}  // namespace test
