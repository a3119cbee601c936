/*
 * Shows a loading bar over the current screen and then changes the scene. A repeating timer
 * advances the bar, and when it is full the view calls the function it was constructed with:
 * enterLevel or leaveLevel. Both find their destination in global state, so the level, the animal
 * and the world flags must be set before the bar fills.
 */
#include "shell/loading_overlays.h"

#include "common/loop_sound.h"
#include "shell/language.h"

namespace game {
namespace {

constexpr Vec2 kBarStart{140, 200};
constexpr Vec2 kLeftMiddle{0, 0.5};
constexpr int kPercentPerStep = 2;

// Indexed by level number less one, so the order matters.
constexpr std::array kBeautyLevels{
    Screen::HairSpa,                       // 1
    Screen::BackSpa,                       // 2
    Screen::UnderArms,                     // 3
    Screen::Girl_LegSpa_LEVEL_SCREEN,      // 4
    Screen::FeetSpa,                       // 5
    Screen::FaceSpa,                       // 6
    Screen::MakeUp,                        // 7
    Screen::NailDecoration,                // 8
    Screen::DresssUp,                      // 9
    Screen::Girl_Jewellery_LEVEL_SCREEN,   // 10
    Screen::Girl_ShoesDecoration,          // 11
    Screen::Puzzle_View,                   // 12
    Screen::Room_Cleaning,                 // 13
    Screen::Room_Shadow_View,              // 14
    Screen::CakeDecoration,                // 15
    Screen::Girl_HairDesign_LEVEL_SCREEN,  // 16
};

// Gives nothing for a number outside the current world's list: level 5 is FeetSpa in the beauty
// world but has no entry among the three animal levels.
std::optional<Screen> chosenLevel() {
    const bool isMonkeyOrPanda = Char_No == 1 || Char_No == 4;
    const std::array animalLevels{
        Screen::Surgery_View, Screen::Animal_Spa_View,
        isMonkeyOrPanda ? Screen::Monkey_Panda_DressUp_View : Screen::Animal_DressUp_View};
    using Levels = std::span<const Screen>;
    // The two arrays differ in length and so in type; spans give the conditional a common one. The
    // local array is not outlived, as the screen is returned by value.
    const Levels levels = Animal_View_OPEN ? Levels(animalLevels) : Levels(kBeautyLevels);
    if (Level_no < 1 || Level_no > std::ssize(levels)) return std::nullopt;
    return levels[Level_no - 1];
}

// The first flag found set wins, so the animal world takes precedence over the design flags.
Screen wayBack() {
    if (Animal_View_OPEN) return Screen::Level_Screen;
    if (IS_Neckless_Design) return Screen::Girl_NecklessDesign_LEVEL_SCREEN;
    if (IS_Ring_Design) return Screen::Girl_Ring_Maker_LEVEL_SCREEN;
    if (IS_Hair_Design) return Screen::Girl_HairDesign_LEVEL_SCREEN;
    if (IS_LegSpa) return Screen::Girl_LegSpa_LEVEL_SCREEN;
    return Screen::LevelScreen;
}

void enterLevel() {
    AdmobHelper::showAdFullScreen();
    // Without a level, no scene change is requested.
    if (const auto level = chosenLevel()) goTo(*level, kFade);
    AdmobHelper::SET_GAME_ANALITICS_METHOD("Glimmerwoodia_Play_Area_Enter_Loading");
}

void leaveLevel() {
    // Shows the advertisement about every other time.
    if (randomBelow(2) == 0) AdmobHelper::showAdFullScreen();
    goTo(wayBack(), kWipe);
}

}  // namespace

LoadingView::LoadingView(Layer& overlay, Callback full)
    : overlay_(overlay),
      full_(std::move(full)),
      bar_(overlay.add<LoadingBar>(1, "Level_Change_Loadnig_line_inside.png")),
      label_(overlay.add<Label>(1, "0%", "Marker Felt.ttf", 30)),
      timer_(overlay.every(0.1, [this] { LoaindBar_Percentage(); })) {
    AdmobHelper::Show_RectAngleBannerAd(AdmobHelper::rectangleBannerPostion::LoadingOverlay);
    Stop_Loop_Sound();
    addButton(overlay, "GlimmerwoodiaMakeUp_bg.jpg", kCentre, 0);
    addSprite(overlay, languageTitlePicture(), fromCentre(0, -150))
        .setScale(0.8)
        .run(forever(rotateTo(0.5, -3), rotateTo(0.5, 3)));
    addSprite(overlay, "Level_Change_Loading_Bar_Back.png", kBarStart).setAnchor(kLeftMiddle);
    bar_.setPosition(kBarStart).setAnchor(kLeftMiddle);
    label_.setPosition({638, 200}).setColour(kBlack);
}

void LoadingView::LoaindBar_Percentage() {
    // The bar itself holds the progress. From 0 it reaches 100 on the 50th tick; the 51st gives
    // 102 and ends the loading, after about 5.1 seconds.
    const int percent = static_cast<int>(bar_.percent()) + kPercentPerStep;
    if (percent <= 100) {
        label_.setText(numbered("%d ", percent));
        bar_.setPercent(static_cast<float>(percent));
        return;
    }
    // Stopped before `full_` is called, so that no later tick can call it again.
    overlay_.stop(timer_);
    AdmobHelper::Hide_RectAngleBannerAd();
    full_();
}

Play_Area_Enter_Loading::Play_Area_Enter_Loading() : view_(*this, enterLevel) {}

PlayArea_Exit_Loading::PlayArea_Exit_Loading() : view_(*this, leaveLevel) {}

}  // namespace game
