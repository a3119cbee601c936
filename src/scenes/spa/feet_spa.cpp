/*
 * Runs the feet scene in two parts: the foot is washed, its old polish removed, its nails cut and
 * bathed, and then the nails are painted for as long as the player likes. Wiping off polish and
 * painting work the same way: setMask lays a snapshot of the present nails over a new picture, and
 * uncover rubs that snapshot away until the markers are covered. pour joins the two parts by
 * calling offerColours. From then on pickColour and paint take turns, sharing painted_ and the
 * colour buttons.
 */
#include "scenes/spa/feet_spa.h"

#include "scenes/spa/feet_spa_spots.h"

namespace game {
namespace {

constexpr SpaLayout kLayout{.analyticsName = "Glimmerwoodia_FeetSpa",
                            .background = "GlimmerwoodiaFeet_Spa_bg.jpg",
                            .buttonPattern = "GlimmerwoodiaFeet_Spa_MainTool_%d.png",
                            .moreButton = {60, 330},
                            .rateButton = {700, 330}};

constexpr const char* kCleanNails = "GlimmerwoodiaFeet_Spa_nail_normal.png";
constexpr const char* kCutterOpen = "GlimmerwoodiaFeet_Spa_nailcuttter_use_1.png";
constexpr const char* kCutterShut = "GlimmerwoodiaFeet_Spa_nailcuttter_use_2.png";

constexpr int kColours = 5;
// Tools count from one in the order createTools lists them, so the polishes are 7 to 11. Six must
// come before them: three from the wash, then the remover, the cutter and the bottle. A tool added
// ahead of the polishes moves this number.
constexpr int kFirstColourTool = 7;
constexpr float kPourSeconds = 8;
constexpr Vec2 kRemoverOffset{-50, 90};
constexpr Vec2 kBrushTip{-110, -110};

}  // namespace

// wash_ is built from room_ and tools_, so those two have to stay declared before it in the class.
FeetSpa::FeetSpa()
    : room_(*this, kLayout, Setting_FeetSpa), tools_(room_), wash_(room_, tools_), painting_(*this) {
    // Unseen for now: cutNails fades it in for the bath and pour fades it out again.
    tub_ = &addBackground(*this, "GlimmerwoodiaFeet_Spa_tab_bg_feetspa.jpg");
    tub_->setOpacity(0);
    Create_Character();
    tools_.Create_MainToolPanel(createTools());
}

void FeetSpa::Create_Character() {
    room_.add("GlimmerwoodiaFeet_Spa_leg.png", {384, 480});
    dirt_ = &room_.add("GlimmerwoodiaFeetSpa_Dirt.png", {384, 480});

    nails_ = &room_.add(kCleanNails, {385, 720.7});
    // Hidden until the first setMask, and pickRemover takes this as the sign that no snapshot has
    // been made yet.
    nails_->setVisible(false);
    int number = 0;
    for (const feet::Toe& toe : feet::kToes) {
        ++number;
        longNails_.add(room_.add(numbered("GlimmerwoodiaFeet_Spa_nail_cut_%d.png", number), toe.longNail));
        oldPolish_.push_back(
            &room_.add(numbered("GlimmerwoodiaFeet_Spa_nail_darty_%d.png", number), toe.oldPolish));
    }
    for (const Vec2 spot : feet::kMarkers) markers_.add(room_.addCoverageMarker(spot));

    clearWater_ = &room_.add("GlimmerwoodiaFeet_Spa_water_1_use.png", {384, 528});
    // The two waters trade places during the pour, so both are there from the start and just
    // change opacity.
    clearWater_->setOpacity(0);
    scentedWater_ = &room_.add("GlimmerwoodiaFeet_Spa_water_2_use.png", {384, 528});
    scentedWater_->setOpacity(0);
}

std::vector<SpaTool> FeetSpa::createTools() {
    std::vector<SpaTool> tools;
    // The washing steps come first in the list. The dirt fades over a second when they report the
    // rinse.
    wash_.addTools(tools, {.spots = feet::kWashSpots,
                           .shower = room_.addShower(kToolZ, "GlimmerwoodiaFoot_Spa_shower.png", {0.6, 0.8}),
                           .showerCeiling = kShowerCeiling,
                           .rinsed = [this] { dirt_->fade(1, 0); }});

    Sprite& remover = room_.parkAbovePainting("GlimmerwoodiaFeet_Spa_nailremover_Use.png", kLowParking);
    cutter_ = &room_.park(kCutterOpen, kLowParking);
    bottle_ = &room_.park("GlimmerwoodiaFeet_Spa_bottel_use.png", kLowParking);
    pourDrop_ = &room_.add("GlimmerwoodiaFeet_Spa_drop_2_Feetspa.png", {374, 663.8}, kToolZ);
    // Held by its top edge and scaled to nothing, the drop stays out of sight and then grows
    // downwards.
    pourDrop_->setAnchor({0.5, 1}).setScale(0);

    tools.push_back({.sprite = &remover,
                     .offset = kRemoverOffset,
                     .probeOffset = {-50, 150},
                     .work = [this](const Touch& touch) { removePolish(touch); },
                     .picked = [this] { pickRemover(); }});
    tools.push_back(
        {.sprite = cutter_, .offset = {-30, -50}, .probeOffset = {-60, -110}, .work = [this](auto&) {
             cutNails();
         }});
    tools.push_back({.sprite = bottle_, .work = [this](auto&) { pour(); }, .restPoint = Vec2{600, 854}});
    // The colours must be made in ascending order, because brushes_ is filled as they are made and
    // is looked up by colour.
    for (int colour = 1; colour <= kColours; ++colour) tools.push_back(createPolish(colour));
    return tools;
}

SpaTool FeetSpa::createPolish(int colour) {
    const std::string picture = numbered("GlimmerwoodiaFeet_Spa_nailpolish_%d_use.png", colour);
    Sprite& brush = room_.parkAbovePainting(picture, {kLowParking.x, 663.8});
    brush.setAnchor({0.9, 1});
    brushes_.push_back(&brush);
    // There is no rest point, as pickColour brings the brush in itself after clearing the others
    // away.
    return {.sprite = &brush,
            .probeOffset = kBrushTip,
            .work = [this](const Touch& touch) { paint(touch); },
            .picked = [this, colour] { pickColour(colour); },
            .restPoint = std::nullopt};
}

void FeetSpa::pickRemover() {
    // A second snapshot would lose the old polish that is still to be wiped off.
    if (!nails_->isVisible()) setMask(kCleanNails);
}

void FeetSpa::removePolish(const Touch& touch) {
    // The remover clears with a brush scale of 5, against 2 for polish, so it needs fewer strokes.
    if (uncover(touch, kRemoverOffset, 5)) tools_.endStep();
}

void FeetSpa::cutNails() {
    const bool done = longNails_.treat(room_.probe, [this](Sprite& nail, size_t) {
        playEffect("nail cutter.mp3");
        // The cutter snaps shut and opens again on each nail, ending on the picture it started
        // with.
        cutter_->run(animate({kCutterOpen, kCutterShut, kCutterOpen}, 0.2));
        nail.setVisible(false);
        addBurst(*this, "NailCut.plist", nail.position(), kEffectZ);
    });
    if (!done) return;
    tools_.endStep();
    // The bath appears once the last nail is cut, ready for the bottle.
    clearWater_->fade(2, kOpaque);
    tub_->fade(2, kOpaque);
}

void FeetSpa::pour() {
    // Tipping the bottle away from the nails does nothing, and it stays in hand.
    if (!isProbeOnANail()) return;
    playEffect("water.mp3");
    // Let go of first, so that the finger and the moves below do not both place the bottle.
    tools_.dropTool();
    bottle_->run(sequence(moveTo(0.5, {464.9, 657.8}, Ease::BackInOut), delay(kPourSeconds),
                          moveTo(1, {kLowParking.x, bottle_->position().y})));
    // A round takes 2.5 seconds, so three take 7.5 and end within the 8 seconds of pouring. The
    // closing fade-in happens at scale zero, so it is not seen, but without it the next round
    // would grow invisibly.
    pourDrop_->run(
        repeat(3, sequence(scaleTo(1, 1), moveBy(1, {0, -30}), fadeOut(0.5), scaleTo(0, 0), fadeIn(0))));
    clearWater_->fade(kPourSeconds, 0);
    tub_->fade(kPourSeconds, 0);
    // It rises just as the clear water goes, stays two seconds more and is gone after 10.5
    // seconds.
    scentedWater_->run(sequence(fadeIn(kPourSeconds), delay(2), fadeOut(0.5)));
    tools_.celebrate(kPourSeconds + 1);
    offerColours();
}

void FeetSpa::offerColours() {
    // They work at once, for a child who will not wait, but light up only when the pour is over.
    tools_.MainTool_Button_Desable();
    for (int colour = 0; colour < kColours; ++colour)
        tools_.button(kFirstColourTool + colour).setEnabled(true);
    // The id is kept because a colour picked during the pour has to call this off.
    colourOffer_ = after(kPourSeconds, [this] { switchColourButtons(true, 1); });
}

void FeetSpa::pickColour(int colour) {
    stop(colourOffer_);  // It would light up buttons that have to wait for the first stroke.
    // They come back with the first touch on a nail in paint, so a colour is tried before another
    // can be picked.
    switchColourButtons(false, 0.3);
    painted_ = false;
    // Must come before setMask, whose snapshot would otherwise show the colour painted last
    // instead of bare nails.
    nails_->setPicture(kCleanNails);
    setMask(numbered("GlimmerwoodiaFeet_Spa_nailpolish_color_%d_use.png", colour));

    // This also halts a brush still flying home from an earlier colour, which would otherwise
    // carry on across the screen.
    for (Sprite* brush : brushes_) brush->setPosition(kHighParking).stopAllActions();
    // Colours count from one and brushes from zero: colour 3 takes brushes_[2].
    brushes_[colour - 1]->run(sequence(delay(0.5), moveTo(0.3, kRestPoint, Ease::BackInOut)));
}

void FeetSpa::paint(const Touch& touch) {
    // The finger takes the brush over, even in flight.
    brushes_[tools_.currentTool() - kFirstColourTool]->stopAllActions();
    // painted_ makes this happen once for each pick; without it the fade would start afresh on
    // every touch of a nail.
    if (!painted_ && isProbeOnANail()) {
        painted_ = true;
        switchColourButtons(true, 0.5);
    }
    if (!uncover(touch, kBrushTip, 2)) return;
    // The step is not ended here as in cutNails: the brush goes home and the colours stay on
    // offer.
    tools_.sendHome(tools_.dropTool());
    tools_.celebrate();
}

// The order matters. The snapshot is taken while the present look is still showing; only then is
// the old polish hidden and the new picture put in. Swapped, the new look would be on top at once,
// with nothing left to uncover.
void FeetSpa::setMask(const std::string& newLook) {
    std::vector<const Node*> nodes(oldPolish_.begin(), oldPolish_.end());
    nodes.push_back(nails_);
    painting_.setMask(nodes, nails_->boundingBox());
    for (Sprite* polish : oldPolish_) polish->setVisible(false);
    nails_->setPicture(newLook).setVisible(true);
    // Coverage counts from nothing for the new picture, or the markers covered last time would
    // finish it early.
    markers_.reset();
}

bool FeetSpa::uncover(const Touch& touch, Vec2 brushOffset, float brushScale) {
    // With the remover, a touch at {300, 400} strokes at {250, 490}. Coverage is judged by the
    // probe instead, which has an offset of its own.
    painting_.stroke(touch.point + brushOffset, touch.previous + brushOffset, brushScale);
    return coverMarkers(markers_, room_.probe, painting_);
}

bool FeetSpa::isProbeOnANail() const {
    // The old polish sprites still mark where the nails are after setMask has hidden them, and
    // painting relies on that.
    return std::ranges::any_of(oldPolish_,
                               [this](const Sprite* nail) { return Probe_Meets(room_.probe, *nail); });
}

void FeetSpa::switchColourButtons(bool on, float fadeSeconds) {
    for (int colour = 0; colour < kColours; ++colour) {
        tools_.button(kFirstColourTool + colour).setEnabled(on).fade(fadeSeconds, on ? kOpaque : 0);
    }
}

}  // namespace game
