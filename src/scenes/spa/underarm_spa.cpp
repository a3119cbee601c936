/*
 * Builds the underarm scene and supplies the rule for each of its steps. The constructor places
 * the pictures, then hands the panel a vector of tools whose order is the order of play: spray,
 * trimmer, the washing tools, pimples, turmeric brush, towel. While a tool is in hand, the panel
 * calls its rule on finger moves. The rule tests the room's shared probe against its targets and
 * calls endStep once they are done. Wiping off the turmeric is the last rule, and it also
 * completes the room.
 */
#include "scenes/spa/underarm_spa.h"

namespace game {
namespace {

constexpr SpaLayout kLayout{.analyticsName = "Glimmerwoodia_UnderArms",
                            .background = "GlimmerwoodiaUnderArms_bg.jpg",
                            .buttonPattern = "GlimmerwoodiaUnderArms_UnderArms_MainTool_%d.png",
                            .moreButton = {60, 500},
                            .rateButton = {60, 380}};

constexpr Vec2 kLeftUnderarm{218.3, 533};
constexpr Vec2 kRightUnderarm{572.7, 519};

// Three of these lie on the left arm and two on the right.
constexpr std::array<Vec2, 5> kPimples{
    {{121.4, 617.8}, {128.4, 834.5}, {615.6, 633.8}, {580.7, 812.5}, {51.6, 757.6}}};

constexpr std::array<Vec2, 14> kWashSpots{{{207.3, 529.0},
                                           {163.4, 601.9},
                                           {117.4, 675.7},
                                           {75.5, 752.6},
                                           {55.5, 824.5},
                                           {129.4, 836.5},
                                           {218.3, 860.4},
                                           {571.7, 821.5},
                                           {637.6, 794.5},
                                           {704.5, 766.6},
                                           {702.5, 701.7},
                                           {667.5, 645.8},
                                           {632.6, 590.9},
                                           {590.7, 529.0}}};

/// Coverage markers, evenly spaced from one end to the other.
struct MarkerRow {
    // Both ends carry a marker, so `count` must be at least 2: the gap between markers is the
    // length divided by count - 1.
    Vec2 from, to;
    int count;
};

/// The rows run along the forearm and then along the upper arm: 100 markers on the left, 83 on the right.
constexpr std::array<MarkerRow, 15> kMarkerRows{{
    {{232.2, 890.4}, {44, 848}, 10},
    {{237.2, 866.4}, {30, 826}, 11},
    {{226, 844}, {120, 816}, 6},
    {{8.6, 806}, {186, 520}, 16},
    {{42, 802}, {222, 495}, 17},
    {{66, 802}, {240, 518}, 16},
    {{88, 798}, {256, 542}, 14},
    {{132, 744}, {269.2, 566}, 10},
    {{552.7, 848.4}, {734, 792}, 10},
    {{550, 826}, {712, 778}, 9},
    {{552, 804}, {680, 762}, 7},
    {{752.4, 766}, {596, 504}, 16},
    {{724, 760}, {570, 497}, 15},
    {{700, 752}, {550, 516}, 14},
    {{674, 738}, {542.7, 556}, 12},
}};

}  // namespace

// The room comes first because the panel, the wash and the pimples are all constructed with a
// reference to it, and the wash needs the panel as well.
UnderArms::UnderArms()
    : room_(*this, kLayout, Setting_UnderArms),
      tools_(room_),
      wash_(room_, tools_),
      pimples_(room_, "Tap sound.mp3"),
      painting_(*this) {
    Create_Character();
    tools_.Create_MainToolPanel(createTools());
}

void UnderArms::Create_Character() {
    heroine_ = &room_.add("GlimmerwoodiaUnderArms_char.png", kCentre);
    dirt_ = &room_.add("GlimmerwoodiaUnderArms_dart.png", {390, 638.8});
    // Kept in a member because it outlives this step: the wash's `dried` callback fades it out.
    turmeric_ = &room_.add("GlimmerwoodiaUnderArms_Haldi.png", {384, 632.8});
    turmeric_->setVisible(false);
    hairs_.add(room_.add("GlimmerwoodiaUnderArms_bal_Left.png", kLeftUnderarm));
    hairs_.add(room_.add("GlimmerwoodiaUnderArms_bal_Right.png", kRightUnderarm));
    smells_.add(room_.add("GlimmerwoodiaUnderArms_Smell_Left.png", kLeftUnderarm));
    smells_.add(room_.add("GlimmerwoodiaUnderArms_Smell_Right.png", kRightUnderarm));
    for (const auto& [from, to, count] : kMarkerRows) {
        // The first row runs from x 232.2 to 44 with 10 markers, so its gap is -188.2 / 9, about
        // -20.9 in x. Marker 0 falls on `from` and marker 9 on `to`.
        const Vec2 gap = (to - from) / static_cast<float>(count - 1);
        for (int i = 0; i < count; ++i)
            markers_.add(room_.addCoverageMarker(from + gap * static_cast<float>(i)));
    }
}

// A tool's place in the returned vector, plus one, is its number on the panel, so moving an entry
// changes the order in which the steps are played.
std::vector<SpaTool> UnderArms::createTools() {
    const auto trimmerFrames = series("GlimmerwoodiaUnderArms_Trimmer_use_%d.png", 1, 2);
    Sprite& trimmer = room_.park(trimmerFrames.front());
    trimmer.run(forever(animate(trimmerFrames, 0.2)));
    // Held in a member because paintTurmeric places and flips the brush itself.
    turmericBrush_ = &room_.parkAbovePainting("GlimmerwoodiaUnderArms_Use_Haldi.png", {kLowParking.x, 478.1});

    std::vector<SpaTool> tools{
        {.sprite = &room_.park("GlimmerwoodiaUnderArms_sprey_Use.png"), .work = [this](auto&) { spray(); }},
        {.sprite = &trimmer, .work = [this](auto&) { trim(); }},
    };
    wash_.addTools(tools, {.spots = kWashSpots,
                           .shower = room_.addShower(),
                           .towelParking = kHighParking,
                           .dried = [this] { dirt_->fade(0.5, 0); }});
    // Must be read straight after addTools, while the towel is still the last entry. The pointer
    // is copied out, so later push_backs don't disturb it.
    Sprite* towel = tools.back().sprite;
    tools.push_back(pimples_.createTool(
        kPimples, [this] { tools_.endStep(kLateCheerWait); }, kHighParking));
    tools.push_back({.sprite = turmericBrush_,
                     .work = [this](const Touch& touch) { paintTurmeric(touch); },
                     .picked = [this] { setMask(); }});
    // The towel from the wash serves a second time, so two entries share one sprite and differ in
    // their rule.
    tools.push_back({.sprite = towel, .work = [this](auto&) { wipeOffTurmeric(); }});
    return tools;
}

void UnderArms::spray() {
    // The callback deals with a single smell; it is treat's result that tells whether the step is
    // over.
    const bool done = smells_.treat(room_.probe, [](Sprite& smell, size_t) {
        playEffect("Spray_particle.mp3");
        smell.fade(1, 0);
    });
    if (done) tools_.endStep();
}

void UnderArms::trim() {
    // Asked for on each move of the finger; endStep is what silences the loop.
    Start_Loop_Sound("trimmer sound.mp3");
    const bool done = hairs_.treat(room_.probe, [this](Sprite& hair, size_t) {
        hair.fade(0.5, 0);
        addBurst(*this, "eyebrow.plist", hair.position(), kEffectZ);
    });
    if (done) tools_.endStep();
}

// Runs when the brush is picked, ahead of the first stroke, since paintTurmeric draws into the
// painting whose mask is set here. The turmeric has been hidden since construction.
void UnderArms::setMask() {
    // Everything that lay on her has been washed off by now.
    painting_.setMask({heroine_}, turmeric_->boundingBox());
    turmeric_->setVisible(true);
    tools_.MainTool_Button_Desable();
}

void UnderArms::paintTurmeric(const Touch& touch) {
    constexpr float kStampScale = 2;
    // The brush leans outwards, so that its tip reaches both elbows.
    const bool onTheRight = touch.point.x > kCentre.x;
    // The tip lies 80 above the finger and 80 towards the outer side, with the brush's centre
    // halfway. A touch at (600, 500) puts the brush at (640, 540) and the probe at (680, 580). The
    // panel has already moved both by then, so these positions replace its own.
    const Vec2 tip{onTheRight ? 80.0F : -80.0F, 80};
    turmericBrush_->setFlippedX(onTheRight).setPosition(touch.point + tip / 2);
    room_.probe.setPosition(touch.point + tip).setScale(4);
    // Both ends of the stroke use the current side's tip. When the finger crosses the middle, the
    // stroke is thus as long as the finger's move, without a jump of 160.
    painting_.stroke(touch.point + tip, touch.previous + tip, kStampScale);
    if (coverMarkers(markers_, room_.probe, painting_)) tools_.endStep();
}

void UnderArms::wipeOffTurmeric() {
    // Until rub reports that the turmeric is gone, the step simply goes on with the next move.
    if (!rub(room_.probe, *turmeric_, {.step = -5, .limit = 4, .sound = "towel_playing.mp3"})) return;
    tools_.endStep(kLateCheerWait);
    room_.completeSoon();
}

}  // namespace game
