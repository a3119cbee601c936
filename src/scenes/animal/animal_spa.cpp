/*
 * Leads one animal through the spa, one tool after another: trimmer, magnifier, tube, lather,
 * shower and towel. The constructor builds the animal, then the tool panel, and then offers the
 * first tool. Each tool's callbacks land in a method here that hands the work to `room_`; when the
 * room reports the step done, that method sets up the next tool, and the towel completes the room.
 * The animal's number is shared through the global `Char_No`, which the insect close-up reads too.
 */
#include "scenes/animal/animal_spa.h"

#include "common/celebration.h"

namespace game {
namespace {

constexpr CareLevel kLevel{.analyticsName = "Spa", .nextLevel = 3, .jungleInterval = 30};

constexpr const char* kButtons = "Animal_Spa_Panel_Tool_%d.png";

GlassLayer::Design insectsInFur() {
    // Shared by the animal's picture and the frame around it, so that the two stay in line.
    constexpr Vec2 kFrame{0, 200};
    constexpr Rect kFur{196, 516, 567, 945};
    return {.backdrop = {{"black_bg.png", {}},
                         {numbered("Animal_Spa_Animal_%d_Jivda_Fream_Bg.png", Char_No), kFrame}},
            .frame = {{"Animal_Surgery_Body_Zoom_Frame.png", kFrame}},
            .creaturePattern = "Animal_Spa_Jivda_%d.png",
            .start = kFur,
            .firstMove = kFur,
            .wandering = {195, 512, 555, 945},
            .killFrames = [](int) { return series("Animal_Spa_Jivda_Kill_Anim_%d.png", 1, 3); }};
}

}  // namespace

Animal_Spa_View::Animal_Spa_View() : room_(*this, kLevel, Setting_Animal_Spa_View) {
    // This must come before `createTools`, which takes the first drop and the first insect as
    // targets.
    Create_Character(Char_No);
    // Three slots serve six tools, so the fourth, the lather, waits for the page that `squeeze`
    // turns to.
    room_.Create_Tool_Panel({.buttonPattern = kButtons, .slots = {-250, 0, 250}, .pageDrop = 1000},
                            createTools());
    room_.panel().rise(0.5);
    after(1, [this] { room_.offer(Trimmer); });
}

void Animal_Spa_View::Create_Character(int animal) {
    // Stored for `insectsInFur`, which has no parameter and reads the number when it is called.
    Char_No = animal;
    Patient& patient = room_.patient;
    patient.addBody();
    patient.addClosedEyes();
    patient.addInsects("Animal_Spa_Jivda_5.png");
    patient.addDust();
    patient.addHair();
    patient.addWater();
    patient.addCoat(numbered("Animal_Spa_Animal_%d_Character_Soap.png", animal));
    patient.addGlow();
    for (int drop = 1; drop <= static_cast<int>(kDrops); ++drop) patient.addDrop(drop);
}

std::vector<CareTool> Animal_Spa_View::createTools() {
    // The tools keep plain pointers to these nodes, so the first drop and the first insect must
    // stay alive as long as the tools do.
    const Node* crown = room_.patient.drops.front();
    return {
        {.picture = numbered(kButtons, Trimmer),
         .target = crown,
         .picked = [this] { takeTrimmer(); },
         .work = [this] { trim(); }},
        {.picture = numbered(kButtons, Magnifier),
         .target = room_.patient.insects.front(),
         .work = [this] { search(); }},
        {.picture = numbered(kButtons, Tube), .target = crown, .clicks = true, .work = [this] { squeeze(); }},
        {.picture = numbered(kButtons, Lather),
         .target = crown,
         .clicks = true,
         .picked = [this] { room_.maskCoat(); },
         .work = [this] { lather(); }},
        {.picture = "Animal_Surgery_Tool_3_USE.png",
         .anchor = kHanging,
         .target = crown,
         .clicks = true,
         .work = [this] { shower(); }},
        {.picture = "Animal_Spa_Tool_6_USE.png",
         .target = crown,
         .clicks = true,
         .work = [this] { towel(); }},
    };
}

void Animal_Spa_View::takeTrimmer() {
    room_.setMask();
    room_.patient.hair->setVisible(false);
}

void Animal_Spa_View::trim() {
    // The position is read at each call, so the clippings fall where the trimmer is then.
    const auto clippings = [this] { addBurst(*this, "eyebrow.plist", room_.tool.position(), kEffectZ); };
    if (!room_.paint("trimmer.mp3", clippings)) return;
    partice();
    room_.leavePaintingFor(Magnifier);
}

void Animal_Spa_View::search() {
    room_.searchForInsects(insectsInFur, [this] { room_.offer(Tube); });
}

void Animal_Spa_View::squeeze() {
    room_.squeezeDrops([this] {
        room_.patient.setSoothed(false);
        // The lather is on another page of the panel, so the page is turned here where other steps
        // just offer the next tool.
        room_.play({{1.2, [this] { room_.turnPageTo(Lather, 1.2, 1); }}});
    });
}

void Animal_Spa_View::lather() {
    if (!room_.spreadDrops()) return;
    partice();
    room_.leavePaintingFor(Shower);
}

void Animal_Spa_View::shower() {
    if (!room_.shower()) return;
    // The celebration also puts the shower away, so it has to come before the towel is offered.
    room_.play({{0.5, [this] { celebrateOnAnimal(); }}, {1, [this] { room_.offer(Towel); }}});
}

void Animal_Spa_View::towel() {
    // The towel's entry in `createTools` names no anchor, unlike the shower's, so it is set here
    // before the drying starts.
    room_.tool.setAnchor(kHanging);
    if (!room_.dry({0, 0}, "towel_playing.mp3")) return;
    room_.play({{0.5, [this] { celebrateOnAnimal(); }}, {1, [this] { room_.complete(); }}});
}

void Animal_Spa_View::partice(Vec2 point) {
    // Without the qualifier the name would find this method, which hides the free function.
    game::partice(*this, point);
}

void Animal_Spa_View::celebrateOnAnimal() {
    // `trim` and `lather` name no point; after the shower and the towel the effect is placed on
    // the animal's middle.
    partice(Patient::kMiddle);
    room_.putToolAway();
}

}  // namespace game
