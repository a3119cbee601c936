/*
 * Runs a treatment as a chain of steps: a panel button puts a tool into the hand, the finger
 * carries it, and after every move the tool's `work` callback tests how far the step has come.
 * `currentTool_` is the switch between player and script: while it is `kNoTool`, finger moves are
 * ignored and a script may move the tool. Create_Tool_Panel has to run before anything is offered,
 * because `panel_` is null until then.
 */
#include "scenes/animal/care_room.h"

#include "common/celebration.h"
#include "common/loop_sound.h"
#include "common/treatment.h"
#include "shell/play_panel.h"

namespace game {
namespace {

constexpr int kToolZ = 1000;
constexpr int kHintZ = 2000;
constexpr int kMenuZ = 10000;
constexpr Vec2 kMenuPlace{-50, kWindowSize.y - 300};
constexpr Vec2 kToolRest = fromCentre(256, 84);
constexpr Vec2 kOffStage{1500, 0};
constexpr float kCryInterval = 15;
constexpr float kProbeScale = 0.7;
constexpr const char* kBrush = "Animal_Surgery_fire.png";

void Animal_Sound() {
    if (const char* cry = placesOf(Char_No).cry) playEffect(cry);
}

// The setting is read on every call, so a change takes effect at the next tick without restarting
// the timer.
void Jungle_Environment_Sound() {
    if (store().getBool(key::kMusicOn)) playEffect("jungle_Environment.mp3");
}

/// A level opened before any animal was chosen is the first animal's.
Sprite& addGlade(Layer& screen) {
    if (Char_No == 0) Char_No = 1;
    return game::addBackground(screen, "PlayArea_BG.jpg");
}

}  // namespace

// `background` is the first member declared and so the first initialised, which means addGlade has
// made `Char_No` valid before the body looks up the animal's places.
CareRoom::CareRoom(Layer& screen, const CareLevel& level, PanelGlobal& menu)
    : background(addGlade(screen)),
      patient(screen.add<Patient>(0)),
      tool(addSprite(screen, "Pimpal.png", kToolRest + kOffStage, kToolZ)),
      hint(screen.add<TapHint>(kHintZ)),
      screen_(screen),
      menu_(menu),
      nextLevel_(level.nextLevel),
      probe_(addHitProbe(screen, "Animal_Surgery_Hint.png")),
      painting_(screen, kBrush) {
    addPlayPanel(screen, menu, kMenuPlace, kMenuZ);
    probe_.setScale(kProbeScale);
    // These sprites stay fully transparent; they mark the parts of the animal that paint() has to
    // reach.
    for (const Vec2 place : coverageOf(Char_No)) {
        coverage_.add(addSprite(screen, kBrush, kCentre + place)).setOpacity(0);
    }
    screen.every(level.jungleInterval, Jungle_Environment_Sound);
    screen.every(kCryInterval, Animal_Sound);

    const std::string name = level.analyticsName;
    if (const char* animal = placesOf(Char_No).analyticsName) {
        AdmobHelper::SET_GAME_ANALITICS_METHOD("Critter_Haven_" + std::string(animal) + "_" + name);
    }
    AdmobHelper::SET_GAME_SCREEN_NAME("Glimmerwoodia_Animal_" + name + "_View");
}

void CareRoom::Create_Tool_Panel(CareToolPanel::Layout layout, std::vector<CareTool> tools,
                                 std::function<void(Vec2)> tapped) {
    // The list is moved first because the button count is read from the member; the parameter is
    // empty by then.
    tools_ = std::move(tools);
    panel_ = &screen_.add<CareToolPanel>(kToolZ, std::move(layout), static_cast<int>(tools_.size()),
                                         [this](int number) { Tool_Clicked(number); });
    // A tool that is dragged across the plank must not vanish behind it.
    tool.setZOrder(kToolZ);
    // The finger is followed and tested in the screen's own terms, where the tool and the animal stand.
    screen_.onTouch({.began =
                         [this, tapped = std::move(tapped)](const Touch& touch) {
                             // A scene may leave `tapped` out, and calling an empty std::function
                             // would throw.
                             if (tapped) tapped(screen_.fromWindow(touch.point));
                         },
                     .moved = [this](const Touch& touch) { follow(touch); },
                     .ended = [](const Touch&) { Stop_Loop_Sound(); },
                     .cancelled = [](const Touch&) { Stop_Loop_Sound(); }});
}

void CareRoom::Tool_Clicked(int number) {
    // Tools count from 1 and the vector from 0, so button 3 reads `tools_[2]`.
    const CareTool& chosen = tools_[number - 1];
    if (chosen.clicks) playEffect("tap_sound.mp3");
    currentTool_ = number;
    panel_->Tool_Enable(kNoTool);
    // The previous tool may still be sliding away or looping its frames, which would fight with
    // the new picture.
    tool.stopAllActions();
    tool.setPicture(chosen.picture).setAnchor(chosen.anchor).setScale(chosen.scale).setVisible(true);
    // `picked` comes after stopAllActions, so an animation that it starts survives. The flight has
    // its own id so that follow() can end it and leave that animation running.
    if (chosen.picked) chosen.picked();
    flight_ = tool.run(moveTo(1, kToolRest, Ease::BackInOut));
    // The flight takes 1 second, so the hint comes 0.2 seconds after landing. The target is
    // dereferenced, so no tool may go without one.
    hint.pointAfter(1.2, *chosen.target);
}

void CareRoom::follow(const Touch& touch) {
    if (currentTool_ == kNoTool) return;
    // What is left of the flight would carry the tool away from the finger.
    tool.stop(flight_);
    const Touch held = inTermsOf(screen_, touch);
    carryTo(tool, held.point, Keep::Grip);
    // The length has to be stored before `work` runs, since paint() turns it into a number of
    // stamps.
    strokeLength_ = (held.point - held.previous).length();
    tools_[currentTool_ - 1].work();
}

void CareRoom::offer(int number) {
    hint.pointAt(panel_->slotOf(number));
    panel_->Tool_Enable(number);
}

// `number` must be the first tool of a page. With a gap of 1 and a pause of 1.5, the old page
// sinks at once, the new one rises after 1 second and the tool is offered after 2.5.
void CareRoom::turnPageTo(int number, float gap, float pause) {
    panel_->dropPageBefore(number);
    play({{gap, [this, number] { panel_->raisePageFrom(number); }},
          {pause, [this, number] { offer(number); }}});
}

bool CareRoom::reaches(const Node& target) {
    if (!Probe_Meets(tool, target)) return false;
    // Ending the step here makes follow() ignore the next moves, so the finger cannot pull the
    // tool off its path or start the script twice.
    endStep();
    return true;
}

void CareRoom::endStep() {
    currentTool_ = kNoTool;
    hint.dismiss();
}

void CareRoom::putToolAway() {
    tool.run(moveBy(1, kOffStage, Ease::BackInOut));
}

void CareRoom::complete() {
    hint.stopAllActions();
    // Saved before the delay, so the next level does not depend on the menu getting to open.
    save(key::animalLevelOpen(Char_No, nextLevel_), true);
    screen_.after(1, [this] {
        openPanel(menu_);
        askForRatingUnlessRated();
    });
}

}  // namespace game
