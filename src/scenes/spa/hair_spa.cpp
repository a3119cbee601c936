/*
 * Runs the hair spa as six steps in a fixed order, each a tool whose `work` the panel calls while
 * the finger drags it. A step compares the probe with its targets, changes the pictures and calls
 * endStep once its work is done, which lights the next button. Steps hand results on through
 * shared sprites and two lists with one entry per spot: the lather of the first step is rinsed off
 * in the second, and the drops left by the second rinse are what the dryer removes.
 */
#include "scenes/spa/hair_spa.h"

namespace game {
namespace {

constexpr SpaLayout kLayout{.analyticsName = "Glimmerwoodia_HairSpa",
                            .background = "GlimmerwoodiaHair_Spa_spa_bg.jpg",
                            .buttonPattern = "GlimmerwoodiaHairSpa_button_%d.png",
                            .buttonMargin = 150,
                            .listOffset = 470,
                            .moreButton = {60, 400},
                            .rateButton = {700, 400}};

/// Each spot has a lather bubble and, under it, a water drop.
constexpr std::array<Vec2, 28> kSpots{{
    {351.1, 960.3}, {270.2, 918.3}, {224.3, 834.5}, {182.3, 738.6}, {137.4, 656.8}, {192.3, 642.8},
    {134.4, 557.9}, {229.3, 557.9}, {448.9, 945.3}, {379.0, 869.4}, {411.0, 783.6}, {465.9, 858.4},
    {541.7, 897.4}, {586.7, 813.5}, {603.6, 807.5}, {603.6, 807.5}, {534.8, 772.6}, {481.8, 746.6},
    {561.7, 685.7}, {626.6, 731.6}, {632.6, 594.9}, {631.6, 612.8}, {574.7, 591.9}, {545.7, 535.0},
    {625.6, 525.0}, {315.1, 815.5}, {308.1, 838.5}, {649.6, 669.7},
}};

/// Waits for the host to report that its back-key dialog was confirmed.
void keyBackClicked1() {
    if (!Is_keyBackClicked) return;
    Is_keyBackClicked = false;
    goTo(Screen::LevelScreen, kFade);
}

}  // namespace

// The tools have to be parked before the panel takes them, because it notes each sprite's x as the
// place to send it back to.
HairSpa::HairSpa() : room_(*this, kLayout, Setting_HairSpa), tools_(room_) {
    Create_Character();
    tools_.Create_MainToolPanel(createTools());
    onBackKey([this] { askToLeave(); });
}

void HairSpa::Create_Character() {
    room_.add("GlimmerwoodiaMakeUp_character.png", kCentre);
    dust_ = &room_.add("GlimmerwoodiaHair_Spa_spa_character_dust_mask.png", {392, 626.8});
    hair_ = &room_.add("GlimmerwoodiaHair_Spa_spa_Hair_1.png", {380, 586.9});

    const auto wetFrames = series("GlimmerwoodiaHair_Spa_spa_water_Hair_%d.png", 1, 4);
    wetHair_ = &room_.add(wetFrames.front(), {380, 606.8});
    // The frames run from the start, unseen, so rinseLather has only the opacity to raise.
    wetHair_->setOpacity(0).run(forever(animate(wetFrames, 0.15)));
    cream_ = &room_.add("GlimmerwoodiaHair_Spa_spa_panel_bottle_2_use.png", {382, 688.7});
    cream_->setOpacity(0);

    // The bubble and the drop of a spot share an index, and rinseCream relies on it to find the
    // drop that belongs to a bubble.
    for (const Vec2 spot : kSpots) {
        bubbles_.add(room_.addLather(spot));
        drops_.add(room_.add("WaterDrops.png", spot, 2)).setScale(2).setOpacity(0);
    }
}

std::vector<SpaTool> HairSpa::createTools() {
    const auto hand = [this] { return &room_.park("GlimmerwoodiaHair_Spa_hand.png"); };
    const auto shower = [this] { return &room_.addShower(); };
    Sprite& towel = room_.park("GlimmerwoodiaHair_Spa_towel_Use.png");
    dryer_ = &room_.park("GlimmerwoodiaHair_Spa_spa_dryer_use.png", {12000, kHighParking.y});
    dryer_->setAnchor({0.245, 0.8});
    addParticles(*dryer_, "Drayer.plist", {50, 560}, 9).setScale({0.5, 1});

    // The order is that of the steps, since ending one tool enables the one after it.
    return {
        {.sprite = hand(), .work = [this](auto&) { lather(); }},
        {.sprite = shower(), .probeOffset = kShowerReach, .work = [this](auto&) { rinseLather(); }},
        {.sprite = hand(), .work = [this](auto&) { rubInCream(); }},
        {.sprite = shower(), .probeOffset = kShowerReach, .work = [this](auto&) { rinseCream(); }},
        {.sprite = dryer_, .work = [this](const Touch& touch) { dry(touch.point); }},
        {.sprite = &towel, .work = [this](auto&) { wrapInTowel(); }},
    };
}

void HairSpa::lather() {
    if (room_.lather(bubbles_)) tools_.endStep();
}

void HairSpa::rinseLather() {
    const bool done = bubbles_.untreat(room_.probe, [this](Sprite& bubble, size_t) {
        Start_Loop_Sound("shower_playing.mp3");
        bubble.fade(1, 0);
        // Twenty-four calls bring the wet hair from 0 to 240, where the test stops it. The end of
        // the step then shows it whole for two seconds before it fades.
        if (wetHair_->opacity() < 240) wetHair_->setOpacity(wetHair_->opacity() + 10);
    });
    if (!done) return;
    wetHair_->run(sequence(fadeIn(0), delay(2), fadeOut(2)));
    tools_.endStep();
}

void HairSpa::rubInCream() {
    if (rub(room_.probe, *cream_, {.step = 5, .limit = 240, .sound = "Cream_playing.mp3"})) tools_.endStep();
}

void HairSpa::rinseCream() {
    const bool done = bubbles_.treat(room_.probe, [this](Sprite&, size_t spot) {
        // The drop comes before the early return, so a spot gets its water even when the cream is
        // nearly gone. Without it the dryer would have nothing to remove there.
        drops_[spot].fade(1, kOpaque);
        if (cream_->opacity() < 10) return;
        Start_Loop_Sound("shower_playing.mp3");
        cream_->setOpacity(cream_->opacity() - 5);
    });
    if (!done) return;
    // Clears what is left: one call for each of the 28 spots takes off no more than 140.
    cream_->setOpacity(0);
    tools_.endStep();
}

void HairSpa::dry(Vec2 finger) {
    // The dryer blows to the left, so it keeps far enough right for its nozzle to stay in the window.
    const Vec2 grip{std::max(finger.x, 250.0F), finger.y};
    dryer_->setPosition(grip);
    // The probe works 150 to the left of the grip: a finger at x 100 gives a grip at 250 and a
    // probe at 100.
    room_.probe.setPosition(grip - Vec2{150, 0}).setScale(5);
    const bool done = drops_.treat(room_.probe, [](Sprite& drop, size_t) {
        Start_Loop_Sound("GlimmerwoodiaHairDryer.mp3");
        drop.fade(0.5, 0);
    });
    if (!done) return;
    hair_->setPicture("GlimmerwoodiaHair_Spa_spa_Hair_2.png").setPosition({388, 555.9});
    tools_.endStep();
}

void HairSpa::wrapInTowel() {
    // The dust mask serves as the area that the towel has to touch. Ending the step drops the
    // tool, so later drags do not complete the level again.
    if (!Probe_Meets(room_.probe, *dust_)) return;
    playEffect("Particle_sound.mp3");
    hair_->setPicture("GlimmerwoodiaHair_Spa_spa_towel_use.png").setPosition({388, 841.5});
    tools_.endStep();
    room_.completeSoon();
}

void HairSpa::askToLeave() {
    AdmobHelper::keybackNativeAdDialog();
    // 0 means that no wait is running. Pressing back again repeats the dialog but adds no second
    // poll.
    if (backKeyWait_ == 0) backKeyWait_ = everyFrame(keyBackClicked1);
}

}  // namespace game
