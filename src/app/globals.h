#pragma once

// All state that one screen leaves for another. None of it is saved, and only the frame thread touches it.

#include <memory>

#include "engine/services.h"

namespace game {

inline constexpr int kAnimals = 6;
inline constexpr int kAnimalLevels = 3;

/// Whether a number, such as `Char_No`, is one of the animals'.
inline constexpr bool isAnimal(int number) {
    return number >= 1 && number <= kAnimals;
}

// Where the player is.
inline int MainLevelNo = 0;  ///< 1 animal world, 2 beauty world.
inline bool Animal_View_OPEN = false;
inline int Level_no = 0;
inline int Char_No = 0;  ///< 1 to 6: monkey, elephant, tiger, panda, giraffe, hippo.

// Which hub the exit overlay returns to. A scene behind a hub sets its flag; the hub clears it.
inline bool IS_Neckless_Design = false;
inline bool IS_Ring_Design = false;
inline bool IS_Hair_Design = false;
inline bool IS_LegSpa = false;

// The decoration scenes opened since the beauty world's level screen was last shown. A reward serves them
// all.
inline bool Is_Makeup_View = false;
inline bool Is_NailDecoration_View = false;
inline bool Is_Dressup_View = false;
inline bool Is_GirlNeckless_View = false;
inline bool Is_GirlRingBoxDecoration_View = false;
inline bool Is_GirlRingDecoration_View = false;
inline bool Is_GirlShoesDecoration_View = false;

// Each decoration scene's current category (main tool) and last tapped item (sub tool).
inline int MakeUp_MainTool_clicked = 0;
inline int MakeUp_SubTool_clicked = 0;
inline int NailDecoration_MainTool_clicked = 0;
inline int NailDecoration_SubTool_clicked = 0;
inline int Dressup_MainTool_clicked = 0;
inline int Dressup_SubTool_clicked = 0;
inline int Girl_NecklessDesign_MainTool_clicked = 0;
inline int Girl_NecklessDesign_SubTool_clicked = 0;
inline int Girl_RingBoxDecoration_MainTool_clicked = 0;
inline int Girl_RingBoxDecoration_SubTool_clicked = 0;
inline int Girl_RingDecoration_MainTool_clicked = 0;
inline int Girl_RingDecoration_SubTool_clicked = 0;
inline int Girl_ShoesDecoration_MainTool_clicked = 0;
inline int Girl_ShoesDecoration_SubTool_clicked = 0;
inline int Animal_DressUp_View_MainTool_clicked = 0;
inline int Animal_DressUp_View_SubTool_clicked = 0;

// The design chosen on a hub.
inline int Girl_NecklessDesign_Level_No = 0;
inline int Girl_HairDesign_Level_No = 0;

// The ring being made, handed from stage to stage.
inline int Girl_RingMakerView_Level_No = 0;  ///< The stage that is open, 1 to 4.
inline int Girl_RingChoose_No = 0;
inline int Girl_RingDecoration_MainDiamond_No = 0;
inline int Girl_RingDecoration_SubDiamond_No = 0;
inline int Girl_RingDecoration_RingColor_No = 0;

// The sound of a working tool.
inline bool Is_Effect_Sound_Playing = false;  ///< Set even while effects are off.
inline engine::EffectId Effect_sound = 0;

// What the host has said, and what it is to be asked for.
inline float scale_view = 1;  ///< The banner scale; 1 until the host has answered.
inline bool Is_keyBackClicked = false;
inline int Rand_MoreGame_No = 0;  ///< The game, 1 to 3, on the more-games picture.

/// In the make-up, nail and dress-up scenes, the items after this one wait for a reward.
inline constexpr int Lock_Open_After = 3;

enum class PanelDirection { Down = 1, Up, Right, Left };
/// The way the in-play panel spreads. Every new panel sets it, so a screen's own wish never lasts.
inline PanelDirection setting_panel_open_mode = PanelDirection::Right;

// Each screen's menu panel, for as long as the screen lives.
class Baby_setting_panel;
class Setting_Playarea;
using PanelGlobal = std::weak_ptr<Setting_Playarea>;
inline std::weak_ptr<Baby_setting_panel> Mainscreen_setting;
inline PanelGlobal Setting_HairSpa, Setting_BackSpa, Setting_UnderArms, Setting_FaceSpa, Setting_FeetSpa,
    Setting_FootSpa, Setting_LegSpa, Girl_LegSpa_LEVEL_SCREEN_setting, Setting_Makeup, Setting_NailDecoration,
    Setting_Dressup, Setting_Girl_ShoesDecoration, Setting_CakeDecoration,
    Girl_HairDesign_LEVEL_SCREEN_setting, Girl_HairDesign_setting, Girl_Jewellery_LEVEL_SCREEN_setting,
    Girl_NecklessDesign_LEVEL_SCREEN_setting, Setting_Girl_NecklessDesign,
    Setting_Girl_Ring_Maker_LEVEL_SCREEN, Setting_Girl_Ring_Maker_RingChoose,
    Setting_Girl_Ring_Maker_GoldBarCut, Setting_Girl_RingDecoration, Setting_Girl_RingBoxDecoration,
    Setting_Puzzle_View, Setting_Room_Cleaning, Setting_Room_Shadow_View, Setting_Surgery_View,
    Setting_Animal_Spa_View, Setting_Animal_DressUp, Setting_Monkey_Panda_DressUp;

/// Back to how a new process starts, for a game that is launched a second time in the same one.
void resetGlobals();

}  // namespace game
