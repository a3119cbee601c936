/*
 * Puts the variables that screens hand to one another back to their starting values.
 * `GameApplication::launch` calls it before it makes the stage, since these globals outlive a game
 * and a second launch would otherwise begin with the first one's choices. The values repeat the
 * header's initialisers, so the two have to change together.
 */
#include "app/globals.h"

namespace game {

// The menu panels are left out because their weak pointers expire with the panels.
void resetGlobals() {
    MainLevelNo = Level_no = Char_No = 0;
    Animal_View_OPEN = false;
    IS_Neckless_Design = IS_Ring_Design = IS_Hair_Design = false;
    IS_LegSpa = false;
    Is_Makeup_View = Is_NailDecoration_View = Is_Dressup_View = false;
    Is_GirlNeckless_View = Is_GirlRingBoxDecoration_View = Is_GirlRingDecoration_View = false;
    Is_GirlShoesDecoration_View = false;
    MakeUp_MainTool_clicked = MakeUp_SubTool_clicked = 0;
    NailDecoration_MainTool_clicked = NailDecoration_SubTool_clicked = 0;
    Dressup_MainTool_clicked = Dressup_SubTool_clicked = 0;
    Girl_NecklessDesign_MainTool_clicked = Girl_NecklessDesign_SubTool_clicked = 0;
    Girl_RingBoxDecoration_MainTool_clicked = Girl_RingBoxDecoration_SubTool_clicked = 0;
    Girl_RingDecoration_MainTool_clicked = Girl_RingDecoration_SubTool_clicked = 0;
    Girl_ShoesDecoration_MainTool_clicked = Girl_ShoesDecoration_SubTool_clicked = 0;
    Animal_DressUp_View_MainTool_clicked = Animal_DressUp_View_SubTool_clicked = 0;
    Girl_NecklessDesign_Level_No = Girl_HairDesign_Level_No = 0;
    Girl_RingMakerView_Level_No = Girl_RingChoose_No = Girl_RingDecoration_MainDiamond_No = 0;
    Girl_RingDecoration_SubDiamond_No = Girl_RingDecoration_RingColor_No = 0;
    Is_Effect_Sound_Playing = false;
    Effect_sound = 0;
    // The only value here that does not start at 0 or false.
    scale_view = 1;
    Is_keyBackClicked = false;
    Rand_MoreGame_No = 0;
}

}  // namespace game
