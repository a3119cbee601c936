/*
 * Builds the foot scene and leads the player from one tool to the next. Picking a tool calls
 * prepare, which turns the tool buttons off and brings a tray or sends the marker to the place to
 * treat. The tool's work then runs on touches until its step is done and calls endStep, which
 * drops the tool, hides the marker and moves the panel on. Several bath steps test their tool
 * against the marker itself, so where it is sent also decides where they work.
 */
#include "scenes/spa/foot_care.h"

namespace game {
namespace {

constexpr SpaLayout kLayout{.analyticsName = "Glimmerwoodia_FootSpa",
                            .background = "GlimmerwoodiaLeg_Spa_Bg.jpg",
                            .buttonPattern = "GlimmerwoodiaFoot_Spa_TOOL_%d.png",
                            .moreButton = {700, 500},
                            .rateButton = {700, 350}};

constexpr Vec2 kParking{1500, 330};
/// The marker lets the picked tool arrive first.
constexpr float kHintWait = 0.4;

}  // namespace

FootSpa::FootSpa() : room_(*this, kLayout, Setting_FootSpa), tools_(room_) {
    IS_LegSpa = true;
    Create_Character();
    tools_.Create_MainToolPanel(createTools(), "GlimmerwoodiaFoot_Spa_Button_Plate.png");
    // Sprites are looked up by number in the panel, so this and fitShower have to wait until the
    // panel has its tools.
    sprite(BumpRemover)
        .run(forever(animate(series("GlimmerwoodiaFoot_Spa_Dhimchu_Remover_%d.png", 1, 6), 0.1)));
    fitShower();
}

void FootSpa::Create_Character() {
    // The feet are made before the hurts and nails that lie on them.
    createFeetAndBaths();
    createHurts();
    createNails();
    createTrays();
    room_.probe.setPicture("GlimmerwoodiaFoot_Spa_Pimple_Tube.png");

    hint_ = &room_.add("GlimmerwoodiaFoot_Spa_Char_hint.png", {-500, 330}, kOverlayZ);
    // Pulse and spin are separate endless actions, so they run side by side: a pulse lasts one
    // second, a full turn eight steps of 0.3, or 2.4 seconds.
    hint_->setVisible(false).run(forever(scaleTo(0.5, 0.9), scaleTo(0.5, 1)));
    hint_->run(forever(rotateBy(0.3, 45)));
}

std::vector<SpaTool> FootSpa::createTools() {
    std::vector<SpaTool> tools;
    const auto next = [&](const std::string& picture, SpaTool tool) {
        // The number comes from the list's length before the tool is added: an empty list gives 1,
        // Tweezers. The calls below must therefore keep the order of the enum, or a tool would get
        // another one's preparation.
        const auto number = static_cast<Tool>(tools.size() + 1);
        const int zOrder = number <= BandAids ? kOverlayZ : kToolZ;
        tool.sprite = &room_.add("GlimmerwoodiaFoot_Spa_" + picture, kParking, zOrder);
        tool.picked = [this, number] { prepare(number); };
        tools.push_back(std::move(tool));
    };
    const auto does = [this](void (FootSpa::*step)()) {
        // Adapts a step that does not care where the finger is to the signature the panel calls.
        return [this, step](const Touch&) { (this->*step)(); };
    };

    next("TOOL_1.png", {.work = does(&FootSpa::pullGlass)});
    next("Blood_Rubber.png", {.work = does(&FootSpa::useCotton)});
    next("BanAid_1.png", {.work = does(&FootSpa::stickBandAids)});
    next("Tube_USE.png", {.probeOffset = {-60, -80}, .work = does(&FootSpa::creamPimples)});
    next("Vadhiya_Remover.png", {.work = [this](const Touch& touch) { rubWarts(touch.point); }});
    next("Dhimchu_Remover_1.png",
         {.offset = {-45, 35}, .probeOffset = {-55, 65}, .work = does(&FootSpa::shrinkBumps)});
    next("NailString_Remover.png", {.offset = {20, 40}, .work = does(&FootSpa::fileNails)});
    next("Nail_cutter_OPEN.png",
         {.offset = {0, 30}, .probeOffset = {0, 80}, .work = does(&FootSpa::cutNails)});
    next("TOOL_9.png", {.work = does(&FootSpa::placeBowl)});
    next("shower.png", {.offset = {-100, 0}, .probeOffset = {-100, 0}, .work = does(&FootSpa::fillBowl)});
    next("Vinegar_1.png", {.work = does(&FootSpa::pourVinegar)});
    next("TOOL_12.png", {.work = does(&FootSpa::pourSalt)});
    next("TOOL_13.png", {.work = does(&FootSpa::releaseFish)});
    next("Towel_USE.png", {.work = does(&FootSpa::dry)});

    // Added after the tongs at the same height, so that the red shows over the cotton they hold.
    // useCotton moves it along with them.
    stain_ = &room_.add("GlimmerwoodiaFoot_Spa_RU_BLOOD.png", kParking, kOverlayZ);
    stain_->setOpacity(0);
    return tools;
}

void FootSpa::prepare(Tool tool) {
    // One tool is played at a time: the buttons stay off until the step moves the panel on.
    tools_.MainTool_Button_Desable();
    switch (tool) {
        case Tweezers: bringGlassTray(); break;
        case Cotton: bringCottonTray(); break;
        case BandAids:
        case Tube: break;
        case WartRemover: showHint(warts_.front()->position(), kHintWait); break;
        case BumpRemover: showHint(bumps_.front()->position(), kHintWait); break;
        case NailString:
        // Filing and cutting share this record, so each has to start from a clean one, or cutting
        // would begin with the passes filing had counted.
        case NailCutter: nailProgress_ = {}; [[fallthrough]];
        case WaterBowl: showHint(nails_.front()->position(), kHintWait); break;
        case Shower: showHint(kBathSpot); break;
        case Vinegar:
            // The shower has followed the finger until now, and may be anywhere.
            sprite(Shower).stopAllActions();
            sendAway(sprite(Shower), 0);
            [[fallthrough]];
        case Salt:
        case Fish:
        case Towel: showHint(kBathSpot, kHintWait); break;
    }
}

void FootSpa::showHint(Vec2 place, float wait) {
    // Just the last glide is stopped. Stopping everything would also end the marker's pulse and
    // spin.
    hint_->stop(hintMove_);
    // Showing comes last, so a hidden marker turns up in place, while one already in view is seen
    // gliding over.
    hintMove_ = hint_->run(sequence(delay(wait), moveTo(0.1, place), show()));
}

void FootSpa::placeHint(Vec2 place) {
    hint_->stop(hintMove_);
    hint_->setPosition(place).setVisible(true);
}

void FootSpa::hideHint() {
    // Also one that is still on its way, or it would turn up after a quick player has finished.
    hint_->stop(hintMove_);
    hint_->setVisible(false);
}

void FootSpa::endStep(float cheerWait) {
    // dropTool hands back the number of the tool let go, which moveOnFrom needs. fillBowl calls
    // moveOnFrom directly, to keep its tool in hand.
    moveOnFrom(tools_.dropTool(), cheerWait);
}

void FootSpa::moveOnFrom(int tool, float cheerWait) {
    hideHint();
    // The bath's sounds outlast their steps; the praise ends them.
    after(cheerWait, Stop_Loop_Sound);
    tools_.moveOnFrom(tool, cheerWait);
}

void FootSpa::sendAway(Sprite& tool, float wait) {
    // The tool leaves sideways at the height it has now, not the one it has after the wait: called
    // at {380, 600}, it ends at {1500, 600}.
    tool.run(sequence(delay(wait), moveTo(1, {kParking.x, tool.position().y}, Ease::BackInOut)));
}

void FootSpa::showTimePassing(float wait) {
    constexpr int kClockZ = 500;
    const auto frames = series("GlimmerwoodiaFoot_Spa_Image_Watch_%d.jpeg", 1, 4);
    Sprite& clock = addSprite(*this, frames.back(), kCentre, kClockZ);
    // Four frames of 0.3 seconds follow one second of growing, so with a wait of 1 the clock is
    // gone after 3.2 seconds. It removes itself, and nobody has to keep hold of it.
    clock.setScale(0).run(sequence(delay(wait), scaleTo(1, 1), animate(frames, 0.3), removeSelf()));
}

}  // namespace game
