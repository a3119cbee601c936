/*
 * Sets up a back with its dust, wax stripe, pimples and stones, and lists the tools that treat
 * them: soap, shower and towel from the shared wash, then wax strip, pimple remover and tray. The
 * tool panel drives the steps through the callbacks in that list, and a step reports its end to
 * the panel. The last step works differently: picking the tray shows the stones, which are then
 * tapped one by one through onFingerDown. After the last stone the tray is carried off and the
 * room completes.
 */
#include "scenes/spa/back_spa.h"

namespace game {
namespace {

constexpr SpaLayout kLayout{.analyticsName = "Glimmerwoodia_BackSpa",
                            .background = "GlimmerwoodiaBackSpa_Bg.jpg",
                            .buttonPattern = "GlimmerwoodiaBack_Spa_MainTool_%d.png",
                            .moreButton = {160, 50},
                            .rateButton = {280, 50}};

constexpr std::array<Vec2, 18> kWashSpots{{
    {265.2, 596.9},
    {353.1, 617.8},
    {451.9, 624.8},
    {530.8, 599.9},
    {529.8, 525.0},
    {518.8, 446.1},
    {508.8, 366.2},
    {495.8, 286.4},
    {277.2, 515.0},
    {294.2, 439.1},
    {319.1, 360.3},
    {332.1, 304.3},
    {415.0, 300.4},
    {421.9, 373.2},
    {432.9, 450.1},
    {452.9, 538.0},
    {367.0, 539.0},
    {364.0, 447.1},
}};
constexpr std::array<Vec2, 5> kPimples{{
    {299.1, 537.0},
    {500.8, 531.0},
    {489.8, 405.2},
    {374.0, 430.1},
    {449.9, 330.3},
}};

struct Stone {
    Vec2 onBack, inTray;
};
constexpr std::array<Stone, 5> kStones{{
    {{406.0, 666.8}, {618.6, 454.1}},
    {{408.0, 605.9}, {640.6, 494.0}},
    {{409.0, 540.0}, {687.5, 540.0}},
    {{410.0, 456.1}, {738.4, 491.0}},
    {{407.0, 365.2}, {683.5, 459.1}},
}};

// The tray's place in the list from createTools(), counted from 1: three wash tools, the wax
// strip, the pimple remover, then the tray. A tool added before it shifts this number.
constexpr int kTrayTool = 6;
constexpr int kStoneZ = 1000;
constexpr Vec2 kTrayParking{1200, 478.1};
constexpr Vec2 kTrayPlace{664.5, 478.1};

}  // namespace

// The tools, the wash and the pimples are all handed room_, and the wash also tools_, so the
// header has to declare those two first: members are built in the order of their declaration.
BackSpa::BackSpa()
    : room_(*this, kLayout, Setting_BackSpa),
      tools_(room_),
      wash_(room_, tools_),
      pimples_(room_, "Tap sound.mp3") {
    Create_Character();
    tools_.Create_MainToolPanel(createTools());
    tools_.onFingerDown = [this](const Touch& touch) { tapStone(touch.point); };
}

void BackSpa::Create_Character() {
    room_.add("GlimmerwoodiaBackSpa_char.png", {384, 515});
    dust_ = &room_.add("GlimmerwoodiaBackSpa_dust.png", {441.9, 490});
    stripe_ = &room_.add("GlimmerwoodiaBackSpa_Char_BackStripe.png", {401, 482.1});
    // A faint mark that appears when the wax strip is picked and shows where it has to go.
    // applyWax() tests the probe against it.
    stripe_->setVisible(false).setOpacity(150);
    int number = 0;
    for (const Stone& stone : kStones) {
        const std::string picture = numbered("GlimmerwoodiaBackSpa_stone %d.png", ++number);
        // The stones enter stones_ in the order of kStones, so one index serves both. tapStone()
        // and carryTrayAway() rely on this.
        stones_.add(room_.add(picture, stone.onBack, kStoneZ)).setVisible(false);
    }
}

std::vector<SpaTool> BackSpa::createTools() {
    std::vector<SpaTool> tools;
    // Appends its three tools to the list, so it has to run before the others are pushed.
    wash_.addTools(tools,
                   {.spots = kWashSpots, .shower = room_.addShower(), .showerCeiling = kShowerCeiling});
    waxStrip_ = &room_.park(kWaxStrip, kLowParking);
    tray_ = &room_.park("GlimmerwoodiaBackSpa_plat.png", kTrayParking);
    tools.push_back({.sprite = waxStrip_,
                     .work = [this](auto&) { applyWax(); },
                     .picked = [this] { stripe_->setVisible(true); }});
    tools.push_back(pimples_.createTool(kPimples, [this] { tools_.endStep(kLateCheerWait); }));
    tools.push_back({.sprite = tray_, .picked = [this] { showStones(); }, .restPoint = kTrayPlace});
    return tools;
}

void BackSpa::applyWax() {
    if (!Probe_Meets(room_.probe, *stripe_)) return;
    playEffect("BrushRub.mp3");
    stripe_->setVisible(false);
    dust_->fade(2, 0);
    // The stripe is hidden by now but still gives the exact spot, so the strip lies straight
    // wherever the finger was.
    waxStrip_->setPosition(stripe_->position()).run(peelOff(0.5, 0.5, 0.5));

    // The strip is used up where it lies, so it does not go home.
    tools_.moveOnFrom(tools_.dropTool(), kLateCheerWait);
}

void BackSpa::showStones() {
    for (Sprite* stone : stones_.all()) stone->setVisible(true);
}

void BackSpa::tapStone(Vec2 point) {
    // Every finger that comes down is reported here, whatever the step. Without this check a tap
    // could treat stones that are still hidden.
    if (tools_.currentTool() != kTrayTool) return;
    // Only the very point counts. The stones lie too close together for the usual rough shift under a
    // banner, which would take a tap to the neighbour or to none.
    room_.probe.setPosition(room_.character.fromWindow(point)).setScale(0);
    const bool done = stones_.treat(room_.probe, [](Sprite& stone, size_t index) {
        playEffect("Stone_in_Tray.mp3");
        // The stone's index finds its own place in the tray, so the stones may be tapped in any
        // order.
        stone.run(moveTo(0.5, kStones[index].inTray));
    });
    if (!done) return;
    tools_.moveOnFrom(tools_.dropTool(), kLateCheerWait);
    carryTrayAway();
    room_.completeSoon();
}

// The wait of one second outlasts the half second that the last stone needs to reach the tray, so
// its two moves do not overlap.
void BackSpa::carryTrayAway() {
    // Each at the height where it lies on the tray; the last stone may still be on its way there.
    const auto leave = [](float height) { return sequence(delay(1), moveTo(1, {kTrayParking.x, height})); };
    tray_->run(leave(kTrayPlace.y));
    for (size_t index = 0; index < kStones.size(); ++index)
        stones_[index].run(leave(kStones[index].inTray.y));
}

}  // namespace game
