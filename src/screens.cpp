// The only file that knows every screen.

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

namespace game {

// Turns a screen's identifier into a newly created scene. The macro uses one name for both the
// enumerator and the class, so SCREEN(UnderArms) becomes `case Screen::UnderArms: return
// UnderArms::createScene()`. A new screen needs its header included above, an enumerator spelled
// exactly like its class, a static createScene and a line in the switch.
std::shared_ptr<Scene> createScene(Screen screen) {
#define SCREEN(name) \
    case Screen::name: return name::createScene()

    // Each case returns, so none needs a break and their order has no effect. There is no default
    // label, which lets a compiler warn about an enumerator left out.
    switch (screen) {
        SCREEN(Mainscreen);
        SCREEN(Main_Level_Screen);
        // Mind the underscore: LevelScreen is the beauty world's choice of levels, Level_Screen
        // the animal world's.
        SCREEN(LevelScreen);
        SCREEN(Level_Screen);
        SCREEN(HairSpa);
        SCREEN(BackSpa);
        SCREEN(UnderArms);
        SCREEN(Girl_LegSpa_LEVEL_SCREEN);
        SCREEN(LegSpa);
        SCREEN(FootSpa);
        SCREEN(FeetSpa);
        SCREEN(FaceSpa);
        SCREEN(MakeUp);
        SCREEN(NailDecoration);
        // The odd spelling has to match the enumerator and the class, as the macro pastes nothing
        // together and corrects nothing.
        SCREEN(DresssUp);
        SCREEN(Girl_ShoesDecoration);
        SCREEN(CakeDecoration);
        SCREEN(Girl_HairDesign_LEVEL_SCREEN);
        SCREEN(Girl_HairDesign);
        SCREEN(Girl_Jewellery_LEVEL_SCREEN);
        SCREEN(Girl_NecklessDesign_LEVEL_SCREEN);
        SCREEN(Girl_NecklessDesign);
        SCREEN(Girl_Ring_Maker_LEVEL_SCREEN);
        SCREEN(Girl_Ring_Maker_RingChoose);
        SCREEN(Girl_Ring_Maker_GoldBarCut);
        SCREEN(Girl_RingDecoration);
        SCREEN(Girl_RingBoxDecoration);
        SCREEN(Animal_DressUp_View);
        SCREEN(Monkey_Panda_DressUp_View);
        SCREEN(Surgery_View);
        SCREEN(Animal_Spa_View);
        SCREEN(Puzzle_View);
        SCREEN(Room_Cleaning);
        SCREEN(Room_Shadow_View);
    }
#undef SCREEN
    // Reached by a value without a case; the caller then gets an empty pointer instead of a scene.
    return nullptr;
}

// Passes the question on to the title screen, so that a caller needs no knowledge of that class.
std::vector<std::string> titlePictures(const std::string& systemLanguage) {
    return Mainscreen::firstPictures(systemLanguage);
}

}  // namespace game
