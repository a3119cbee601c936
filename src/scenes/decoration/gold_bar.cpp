/*
 * Runs the cutting of the gold bar as a cycle of dragging, striking and breaking. Touches move the
 * chisel while `armed_` is set; letting go over the hint starts strike(), which disarms the chisel
 * and calls breakPieceOff() after a delay. That either moves the hint to the next spot and arms
 * the chisel again, or calls finish(). `strikes_` ties it together, choosing both the bar's
 * picture and the next spot.
 */
#include "scenes/decoration/gold_bar.h"

#include "common/treatment.h"
#include "scenes/decoration/jewellery.h"
#include "shell/play_panel.h"

namespace game {
namespace {

constexpr const char* kBar = "GlimmerwoodiaGirl_Ring_Maker_GoldBar_%d.png";
constexpr const char* kHammer = "GlimmerwoodiaGirl_Ring_Maker_Hathodo_%d.png";
constexpr const char* kChisel = "GlimmerwoodiaGirl_Ring_Maker_Khilo_1.png";
constexpr const char* kStrikingChisel = "GlimmerwoodiaGirl_Ring_Maker_Khilo_2.png";

// In the order they are struck. The length also sets how many strikes finish the bar, and the bar
// needs one picture more than there are spots.
constexpr std::array<Vec2, 6> kSpots{
    {{326, 678}, {459, 685}, {298.5, 568}, {464.5, 515.5}, {298, 419.5}, {486.5, 401.5}}};
constexpr Vec2 kChiselHome{48, 392};
constexpr Vec2 kChiselEdge{0.3, 0.1};
constexpr Vec2 kHammerFromChisel{120, 240};
constexpr float kStrikeSeconds = 1.2;

}  // namespace

// The choice must be settled before ringPicture() spells it into a file name.
Girl_Ring_Maker_GoldBarCut::Girl_Ring_Maker_GoldBarCut() {
    defaultToFirst(Girl_RingChoose_No);
    setUpRingStage(*this, Setting_Girl_Ring_Maker_GoldBarCut,
                   "GlimmerwoodiaGirl_Ring_Maker_GoldBarCut_Bg.jpg");

    ring_ = &addSprite(*this, ringPicture(), fromCentre(0, -150));
    bar_ = &addSprite(*this, numbered(kBar, 1), kCentre);
    hint_ = &addSprite(*this, "Glimmerwoodia_Round_Hint.png", kSpots.front());
    // Two endless actions run side by side, as neither would ever end to let the other follow in a
    // sequence.
    hint_->run(forever(scaleTo(0.5, 0.8), scaleTo(0.5, 0.9)));
    hint_->run(forever(rotateBy(2.4, 360)));
    chisel_ = &addSprite(*this, kChisel, kChiselHome);
    chisel_->setAnchor(kChiselEdge);
    hammer_ = &addSprite(*this, numbered(kHammer, 1), kCentre);
    hammer_->setVisible(false);
    // Unlike other screens', this sparkle lies over the bar and the tools.
    addSparkle(*this);

    const auto follow = [this](const Touch& touch) {
        if (armed_) carryTo(*chisel_, fromWindow(touch.point), Keep::Grip);
    };
    const auto release = [this](const Touch&) {
        if (armed_ && Probe_Meets(*chisel_, *hint_)) strike();
    };
    // Not left over the mark, where the next tap anywhere would strike.
    const auto putBack = [this](const Touch&) {
        if (armed_) chisel_->setPosition(kChiselHome);
    };
    onTouch({.moved = follow, .ended = release, .cancelled = putBack});
    AdmobHelper::SET_GAME_SCREEN_NAME("Glimmerwoodia_Girl_Ring_Maker_GoldBarCut");
}

// Disarming comes first, so that touches during the strike neither move the chisel nor count a
// second strike.
void Girl_Ring_Maker_GoldBarCut::strike() {
    armed_ = false;
    ++strikes_;
    hint_->setVisible(false);
    chisel_->setPicture(kStrikingChisel).setPosition(hint_->position());
    // The swing outlasts the strike, and the end of the last one must not hide the hammer in this one.
    hammer_->stopAllActions();
    hammer_->setPosition(hint_->position() + kHammerFromChisel);
    hammer_->run(sequence(show(), animate(series(kHammer, 1, 10), 0.15), hide()));
    after(kStrikeSeconds, [this] { breakPieceOff(); });
}

void Girl_Ring_Maker_GoldBarCut::breakPieceOff() {
    chisel_->setPicture(kChisel).setPosition(kChiselHome);
    // Picture 1 is the whole bar, hence the added one: the first strike shows picture 2 and the
    // sixth picture 7.
    bar_->setPicture(numbered(kBar, strikes_ + 1));
    if (strikes_ == std::ssize(kSpots)) {
        finish();
        return;
    }
    // `strikes_` is also the index of the next spot: after one strike it is kSpots[1]. The check
    // above keeps it below the array's size.
    hint_->setPosition(kSpots[strikes_]).setVisible(true);
    armed_ = true;
}

// `armed_` is left false, so the chisel no longer answers while the ring turns twice on its way to
// the middle.
void Girl_Ring_Maker_GoldBarCut::finish() {
    chisel_->run(sequence(delay(0.3), hide()));
    ring_->run(spawn(moveTo(0.8, kCentre), rotateBy(0.8, 720)));
    Girl_RingMakerView_Level_No = DecorateRing;
    ComleteView(*this, [] { openPanel(Setting_Girl_Ring_Maker_GoldBarCut); });
}

}  // namespace game
