/*
 * Chains the surgery's steps, each of which offers the next tool when it ends. The player first
 * flicks the specks away, which raises the panel; then come tube, lotion, shower and dryer, and
 * after a turn of the page the magnifier, which leads on to the body wound. The `work` methods run
 * on every finger move and return early until the room reports the step done. What follows is then
 * scheduled as beats, each timed from the one before.
 */
#include "scenes/animal/surgery.h"

#include <utility>

#include "common/celebration.h"

namespace game {
namespace {

constexpr CareLevel kLevel{.analyticsName = "Surgery", .nextLevel = 2, .jungleInterval = 10};

constexpr const char* kButtons = "Animal_Surgery_Panel_Tool_%d.png";
constexpr const char* kInHand = "Animal_Surgery_Tool_%d_USE.png";
constexpr const char* kRing = "Animal_Surgery_Hint.png";
constexpr Vec2 kDryerGrip{0.8, 0.3};
constexpr Vec2 kDryerReach{-140, 80};

GlassLayer::Design germsOnSkin() {
    constexpr Vec2 kNest = Patient::kMiddle;
    // Inside the glass, clear of the tool panel and of the settings button.
    constexpr Rect kSkin{170, 470, 620, 860};
    return {.backdrop = {{numbered("Animal_Surgery_Animal_%d_Glass_Lower_BG.jpeg", Char_No), {}}},
            .frame = {{animalPicture("Glass_Upper_BG"), {}}, {"Animal_Surgery_Tool_4_USE_Fix.png", {}}},
            .creaturePattern = "Animal_Surgery_Tool_5_Becteria_%d.png",
            .start = {kNest.x, kNest.y, kNest.x, kNest.y},
            .firstMove = kSkin,
            .wandering = kSkin,
            .killFrames = [](int germ) {
                // The germ's number is filled in first and the second %d is appended afterwards,
                // so that it is left for series() to count from 1 to 3.
                return series(numbered("Animal_Surgery_Tool_5_Becteria_%d", germ) + "_Anim_%d.png", 1, 3);
            }};
}

/// Makes the shower's water, or the dryer's air, flow.
void switchOn(Sprite& tool, int number) {
    // The loop has no end of its own; it stops when the next tool is picked and CareRoom clears
    // the tool's actions.
    tool.run(forever(
        animate({numbered(kInHand, number), numbered("Animal_Surgery_Tool_%d_USE_1.png", number)}, 0.2)));
}

}  // namespace

// The order matters: createTools copies pointers to drops, insects, wounds and marks, so all of
// these must be set before it is called.
Surgery_View::Surgery_View() : room_(*this, kLevel, Setting_Surgery_View) {
    Create_Character(Char_No);
    Body_Injury_Layer_Open();
    Head_Injury_Layer_Open();
    Broken_Bone_Layer_Open();
    // Four slots and twelve tools make three full pages, beginning with tools 1, 5 and 9. Turning
    // a page relies on its being full.
    room_.Create_Tool_Panel({.buttonPattern = kButtons, .slots = {-267, -75, 122, 283}, .pageDrop = 1500},
                            createTools(), [this](Vec2 point) { tapped(point); });
    room_.hint.pointAt(specks_.front()->position());
}

void Surgery_View::Create_Character(int animal) {
    constexpr int kGiraffe = 5;
    // Set before anything is laid, because animalPicture and the patient's add methods read
    // `Char_No` and not the parameter.
    Char_No = animal;
    const Ailments& ailments = ailmentsOf(animal);
    Patient& patient = room_.patient;
    const auto lay = [&patient](const std::string& picture, Vec2 offset) {
        return &patient.lay(picture, kCentre + offset);
    };
    patient.addBody();
    cryingEyes_ = lay(animalPicture("Character_EyeCrying"), ailments.cryingEyes);
    patient.addClosedEyes();
    patient.addInsects("Animal_Surgery_Char_Jivda_%d.png");
    patient.addHair();
    patient.addDust();
    bodyMarker_ = lay("Animal_Surgery_Character_Body_Inury.png", ailments.bodyWound);
    bodyMarker_->setScale(ailments.bodyWoundScale);
    headMarker_ = lay("Animal_Surgery_Character_Head_Injury.png", ailments.headWound);
    headMarker_->setScale(1.5);
    // Water, coat and glow are laid after the wound markers and therefore cover them.
    patient.addWater();
    patient.addCoat(animalPicture("Character_Ice"));
    patient.addGlow();

    // A speck and its ring share an index, on which flickSpecks relies, and the drop gets the same
    // number as the speck. The animal therefore needs at least as many places for drops as it has
    // specks.
    for (int number = 1; const Vec2 place : ailments.specks) {
        specks_.push_back(lay(numbered("Animal_Surgery_Tool_1_Dust_%d.png", number), place));
        specks_.back()->setTag(Untreated);
        speckRings_.push_back(lay(kRing, place));
        speckRings_.back()->run(forever(scaleTo(0.5, 0.9), scaleTo(0.5, 1)));
        patient.addDrop(number++);
    }

    xray_ = &patient.lay(animalPicture("Xray_Character_1"));
    xrayMarker_ = lay(kRing, ailments.firstBreak);
    boneMarker_ = lay(kRing, ailments.secondBreak);
    xray_->setVisible(false);
    xrayMarker_->setVisible(false);
    // The giraffe's second break is found only by the scan; the others' is marked from the start.
    boneMarker_->setVisible(animal != kGiraffe);
}

// The entries must stand in the order of the tool numbers, because the room finds a tool by its
// position in this list.
std::vector<CareTool> Surgery_View::createTools() {
    const Node* crown = room_.patient.drops.front();
    return {
        {.picture = numbered(kButtons, Tube), .target = crown, .clicks = true, .work = [this] { squeeze(); }},
        {.picture = numbered(kInHand, Lotion),
         .target = crown,
         .picked = [this] { room_.maskCoat(); },
         .work = [this] { rubInLotion(); }},
        {.picture = numbered(kInHand, Shower),
         .anchor = kHanging,
         .target = crown,
         .picked = [this] { switchOn(room_.tool, Shower); },
         .work = [this] { shower(); }},
        {.picture = numbered(kInHand, Dryer),
         .anchor = kHanging,
         .target = room_.patient.water,
         .picked = [this] { switchOn(room_.tool, Dryer); },
         .work = [this] { dry(); }},
        {.picture = numbered(kInHand, Magnifier),
         .anchor = {0.9, 0.3},
         .target = room_.patient.insects.front(),
         .work = [this] { search(); }},
        {.picture = numbered(kInHand, Ointment), .target = bodyWound_, .work = [this] { applyOintment(); }},
        {.picture = numbered(kButtons, Bandage), .target = bodyWound_, .work = [this] { wrapBandage(); }},
        {.picture = numbered(kButtons, IceBag),
         .scale = 2,
         .target = headWound_,
         .work = [this] { coolBump(); }},
        {.picture = numbered(kButtons, Plaster),
         .scale = 2,
         .target = headWound_,
         .work = [this] { stickPlaster(); }},
        {.picture = numbered(kButtons, Scanner), .target = xrayMarker_, .work = [this] { startScan(); }},
        {.picture = animalPicture("Broken_bone_1"), .target = breakMark_, .work = [this] { fitFirstBone(); }},
        {.picture = animalPicture("Broken_bone_2"),
         .target = breakMark_,
         .work = [this] { fitSecondBone(); }},
    };
}

// One marker is awaited at a time; a second call replaces the first marker and its callback.
void Surgery_View::awaitTap(Sprite& marker, Callback then) {
    marker.setVisible(true);
    room_.hint.pointAt(marker.position());
    awaitedMarker_ = &marker;
    markerTapped_ = std::move(then);
}

void Surgery_View::tapped(Vec2 point) {
    flickSpecks(point);
    if (awaitedMarker_ == nullptr || !awaitedMarker_->boundingBox().contains(point)) return;
    // Both members are cleared before the callback runs, so it may call awaitTap for the next
    // marker without having that wiped out afterwards.
    awaitedMarker_ = nullptr;
    playEffect("tap_sound.mp3");
    room_.hint.dismiss();
    std::exchange(markerTapped_, {})();
}

void Surgery_View::flickSpecks(Vec2 point) {
    constexpr int kWidestTurn = 80;
    for (size_t index = 0; index < specks_.size(); ++index) {
        Sprite& speck = *specks_[index];
        // Specks are marked as treated at once, not when they have faded, so a second tap on a
        // falling one is not counted again.
        if (speck.tag() == Treated || !speck.boundingBox().contains(point)) continue;
        playEffect("tap_sound.mp3");
        room_.hint.dismiss();
        speckRings_[index]->setVisible(false);
        // The random number runs from 0 to 160, which gives a turn between -80 and 80 degrees.
        const auto turn = static_cast<float>(randomBelow(2 * kWidestTurn + 1) - kWidestTurn);
        speck.setTag(Treated).run(sequence(spawn(moveBy(0.5, {0, -250}), rotateTo(0.5, turn)), fadeOut(0.5)));
        // Only the last speck gets past this line, so the panel rises once, even if a single tap
        // hits several overlapping specks.
        if (++flickedSpecks_ < specks_.size()) continue;

        room_.panel().rise();
        room_.panel().Tool_Enable(Tube);
        // The plank needs 1 second to rise, so the hint appears half a second after it has
        // arrived. slotOf gives the button's final place, which is why it can be asked for now.
        room_.hint.pointAfter(1.5, room_.panel().slotOf(Tube));
    }
}

void Surgery_View::squeeze() {
    room_.squeezeDrops([this] {
        // The animal stays soothed through the script and opens its eyes only as the lotion is
        // offered.
        room_.play({{1, [this] { room_.offer(Lotion); }}, {0, [this] { room_.patient.setSoothed(false); }}});
    });
}

void Surgery_View::rubInLotion() {
    if (!room_.spreadDrops()) return;
    partice();
    room_.leavePaintingFor(Shower);
}

void Surgery_View::shower() {
    if (!room_.shower()) return;
    // The tool starts to leave after 0.5 seconds and takes 1 second, so it is gone when the dryer
    // is offered at 1.5.
    room_.play({{0.5, [this] { celebrate(); }}, {1, [this] { room_.offer(Dryer); }}});
}

void Surgery_View::dry() {
    // The dryer flies in hanging from the finger and changes its grip with the first move; setting
    // it again later alters nothing. dry() measures its reach from the tool's position, where the
    // anchor sits, so `kDryerGrip` and `kDryerReach` have to be changed together.
    room_.tool.setAnchor(kDryerGrip);
    if (!room_.dry(kDryerReach, "Drying_Playing.mp3")) return;
    // The celebration comes at 0.5 seconds, the first page sinks at 1.5, the second rises at 2.5
    // and the magnifier is offered at 4.
    room_.play({{0.5, [this] { celebrate(); }}, {1, [this] { room_.turnPageTo(Magnifier, 1, 1.5); }}});
}

void Surgery_View::search() {
    // `germsOnSkin` is passed as a function and called only when the glass opens. The marker and
    // the zoom are likewise dereferenced only once the germs have been cleared.
    room_.searchForInsects(germsOnSkin, [this] { examine(*bodyMarker_, *bodyZoom_, Ointment); });
}

void Surgery_View::partice() {
    silentCelebration(*this);
}

void Surgery_View::celebrate() {
    partice();
    room_.putToolAway();
}

}  // namespace game
