/*
 * Runs the leg spa: the washing tools come first, then the wax strip, then the pimple tool, in the
 * order in which createTools lists them. Washing and pimples are left to their own helpers, which
 * share the room and the panel with this class, while waxing is worked out here. The pimple tool
 * is last, so its callback ends the level as well as the step.
 */
#include "scenes/spa/leg_spa.h"

namespace game {
namespace {

constexpr SpaLayout kLayout{.analyticsName = "Glimmerwoodia_LegSpa",
                            .background = "GlimmerwoodiaLeg_Spa_Bg.jpg",
                            .buttonPattern = "GlimmerwoodiaLegSpa_MainTool_%d.png",
                            .panelPicture = "GlimmerwoodiaGirl_HairDesign_Panel.png",
                            .moreButton = {700, 500},
                            .rateButton = {700, 350}};

constexpr std::array<Vec2, 7> kWashSpots{{
    {170.4, 818.5},
    {151.4, 733.6},
    {149.4, 659.8},
    {146.4, 575.9},
    {233.2, 751.6},
    {250.2, 678.7},
    {302.1, 597.9},
}};
constexpr std::array<Vec2, 5> kPimples{{
    {180.3, 850.4},
    {121.4, 731.6},
    {150.4, 554.9},
    {240.2, 742.6},
    {318.1, 572.9},
}};

// Used for both the strip and the hair beneath it, so that a change keeps the two in time.
constexpr float kWaxSettingSeconds = 5;

}  // namespace

LegSpa::LegSpa()
    : room_(*this, kLayout, Setting_LegSpa),
      tools_(room_),
      wash_(room_, tools_),
      pimples_(room_, "click.mp3") {
    IS_LegSpa = true;
    Create_Character();
    tools_.Create_MainToolPanel(createTools());
}

void LegSpa::Create_Character() {
    room_.add("GlimmerwoodiaLeg_Spa_Leg.png", {255.2, 630.8});
    patches_[0].hair = &room_.add("R_GlimmerwoodiaLeg_Hair_1.png", {158.4, 683.7});
    patches_[1].hair = &room_.add("R_GlimmerwoodiaLeg_Hair_2.png", {276.2, 665.7});
    patches_[0].strip = &room_.add(kWaxStrip, {153.4, 680.7});
    patches_[1].strip = &room_.add(kWaxStrip, {276.2, 665.7});
    patches_[1].strip->setRotation(-20);
    for (const WaxPatch& patch : patches_) patch.strip->setVisible(false);
}

std::vector<SpaTool> LegSpa::createTools() {
    std::vector<SpaTool> tools;
    wash_.addTools(tools, {.spots = kWashSpots, .shower = room_.addShower()});
    tools.push_back({.sprite = &room_.park(kWaxStrip, kLowParking), .work = [this](auto&) { applyWax(); }});
    tools.push_back(pimples_.createTool(kPimples, [this] { finish(); }));
    return tools;
}

void LegSpa::applyWax() {
    // A strip's visibility is the record that its patch is waxed. Hidden strips still serve as
    // targets for the probe, and a visible one is passed over, so a patch is waxed once.
    const auto isApplied = [](const WaxPatch& patch) { return patch.strip->isVisible(); };
    const auto* met = std::ranges::find_if(patches_, [&](const WaxPatch& patch) {
        return !isApplied(patch) && Probe_Meets(room_.probe, *patch.strip);
    });
    if (met == patches_.end()) return;

    if (met == patches_.begin()) playEffect("Tap sound.mp3");
    met->strip->setVisible(true).run(peelOff(kWaxSettingSeconds, 0.2, 1));
    met->hair->run(sequence(delay(kWaxSettingSeconds), fadeOut(1)));
    // The step ends as the second strip is laid on, not when it comes off; the peeling and fading
    // run on by themselves.
    if (std::ranges::all_of(patches_, isApplied)) tools_.endStep();
}

void LegSpa::finish() {
    tools_.endStep(kLateCheerWait);
    room_.completeSoon();
}

}  // namespace game
