#pragma once

#include "engine/stage.h"

namespace game {

/// Every screen, by the name of its class. Screens open one another through this and never include each
/// other.
enum class Screen {
    Mainscreen,
    Main_Level_Screen,
    LevelScreen,
    Level_Screen,
    HairSpa,
    BackSpa,
    UnderArms,
    Girl_LegSpa_LEVEL_SCREEN,
    LegSpa,
    FootSpa,
    FeetSpa,
    FaceSpa,
    MakeUp,
    NailDecoration,
    DresssUp,
    Girl_ShoesDecoration,
    CakeDecoration,
    Girl_HairDesign_LEVEL_SCREEN,
    Girl_HairDesign,
    Girl_Jewellery_LEVEL_SCREEN,
    Girl_NecklessDesign_LEVEL_SCREEN,
    Girl_NecklessDesign,
    Girl_Ring_Maker_LEVEL_SCREEN,
    Girl_Ring_Maker_RingChoose,
    Girl_Ring_Maker_GoldBarCut,
    Girl_RingDecoration,
    Girl_RingBoxDecoration,
    Animal_DressUp_View,
    Monkey_Panda_DressUp_View,
    Surgery_View,
    Animal_Spa_View,
    Puzzle_View,
    Room_Cleaning,
    Room_Shadow_View,
};

/// A new scene that holds a new screen of that kind, made by that screen class's own `createScene`.
std::shared_ptr<engine::Scene> createScene(Screen screen);

/// What every screen class's `createScene` does: a new scene, under the class's name, that holds one new
/// screen of the class.
template <class ScreenClass>
std::shared_ptr<engine::Scene> sceneHolding(std::string className) {
    auto scene = std::make_shared<engine::Scene>(std::move(className));
    scene->addChild(std::make_shared<ScreenClass>(), 0);
    return scene;
}

/// Those of the title screen's pictures that do not hang on the saved progress or on chance.
std::vector<std::string> titlePictures(const std::string& systemLanguage);

inline constexpr engine::Transition kCut;
inline constexpr engine::Transition kFade{engine::Transition::Kind::Fade, 0.3F};
inline constexpr engine::Transition kWipe{engine::Transition::Kind::RadialWipe, 1.0F};

}  // namespace game
