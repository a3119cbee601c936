// The second half of the surgery, which is played in close-ups.
//
// A close-up is drawn 100 above where its members stand, and the tool and the hint go by where they stand.
// The pictures allow for that: wounds and tools are large enough to meet at either place.

#include "scenes/animal/surgery.h"

#include "common/loop_sound.h"

namespace game {
namespace {

// One picture has two uses: it is the scrape in the body close-up and the break mark in the bone
// close-up.
constexpr const char* kScrape = "Animal_Surgery_Character_Body_Inury.png";
constexpr Vec2 kCloseUpLift{0, 100};
// The first break mark has a place for each animal, from closeUpsOf(); this second one is the same
// for them all.
constexpr Vec2 kSecondBreakMark = fromCentre(-5, 40);
constexpr std::array kScanPoints{fromCentre(-35, 230), fromCentre(-112, -26), fromCentre(15, -27),
                                 fromCentre(36, 104), fromCentre(105, 2)};

// Lays the dark backdrop at z-order 0 and the frame at 1, so pictures added later at the default 0
// lie between the two.
ZoomLayer* addCloseUp(Layer& screen) {
    auto& layer = screen.add<ZoomLayer>(ZoomLayer::kZ);
    layer.setPosition(kCloseUpLift);
    layer.addPicture("black_bg.png").setOpacity(200);
    layer.addPicture("Animal_Surgery_Body_Zoom_Frame.png", {}, 1);
    return &layer;
}

/// A sound that ends early when the finger is lifted.
void playWhileTouching(const std::string& file) {
    Effect_sound = playEffect(file);
}

}  // namespace

// Builds the close-up shut; examine() opens it later. The ointment waits at scale 0 for
// applyOintment() to grow it, and the bandage waits hidden for the first turn of wrapBandage().
// Until this has run, the pointers those steps use are null.
void Surgery_View::Body_Injury_Layer_Open() {
    const CloseUpPlaces& places = closeUpsOf(Char_No);
    bodyZoom_ = addCloseUp(*this);
    bodyZoom_->addPicture(animalPicture("Body_Injury_Char"), places.body);
    bodyWound_ = &bodyZoom_->addPicture(kScrape, places.bodyWound);
    bodyWound_->setScale(2);
    ointment_ = &bodyZoom_->addPicture("Animal_Surgery_Character_Body_Inury_Tube.png", places.bodyWound);
    ointment_->setScale(0);
    bandage_ = &bodyZoom_->addPicture(animalPicture("Body_Injury_Pato_Anim_1"), places.bandage);
    bandage_->setVisible(false);
}

void Surgery_View::Head_Injury_Layer_Open() {
    constexpr int kMonkey = 1;
    const CloseUpPlaces& places = closeUpsOf(Char_No);
    headZoom_ = addCloseUp(*this);
    head_ = &headZoom_->addPicture(animalPicture("Head_Injury_Anim_1"), places.head);
    // Even where it stays hidden, this sprite is the place that coolBump() and stickPlaster()
    // measure the tool against.
    headWound_ = &headZoom_->addPicture("Animal_Surgery_Character_Head_Injury.png", places.headWound);
    // The other animals have the bump painted into their close-ups.
    headWound_->setScale(4).setVisible(Char_No == kMonkey);
}

void Surgery_View::Broken_Bone_Layer_Open() {
    const CloseUpPlaces& places = closeUpsOf(Char_No);
    boneZoom_ = addCloseUp(*this);
    bone_ = &boneZoom_->addPicture(animalPicture("BrokenBone_1"), places.bone);
    breakMark_ = &boneZoom_->addPicture(kScrape, places.breakMark);
    // Hidden, since it serves as the place where fitBone() expects the bone.
    breakMark_->setVisible(false);
}

// Links two steps: the tap on the marker opens the close-up and offers its first tool at once. The
// close-up is captured by reference, so it has to live until the tap.
void Surgery_View::examine(Sprite& marker, ZoomLayer& closeUp, Tool first) {
    awaitTap(marker, [this, &closeUp, first] {
        closeUp.open();
        room_.offer(first);
    });
}

// A tool that falls short changes nothing. Once it reaches the wound, the ointment grows to full
// size in a second while the tool is put away, and the bandage is offered a second after that.
void Surgery_View::applyOintment() {
    if (!room_.reaches(*bodyWound_)) return;
    room_.tool.setPicture("Animal_Surgery_Tool_6_USE_1.png")
        .setPosition(bodyWound_->position() + Vec2{150, 0});
    ointment_->run(scaleTo(1, 1));
    playWhileTouching("tube.mp3");
    room_.play({{1, [this] { room_.putToolAway(); }}, {1, [this] { room_.offer(Bandage); }}});
}

void Surgery_View::wrapBandage() {
    if (!room_.reaches(*ointment_)) return;
    const auto rollLeft = [this] { room_.glideTo(bodyWound_->position() + Vec2{-50, 50}); };
    const auto rollRight = [this] { room_.glideTo(bodyWound_->position() + Vec2{100, 50}); };
    // Returns a step instead of acting, so the number of turns is fixed while the list below is
    // being built.
    const auto showTurns = [this](int turns) {
        return [this, turns] {
            bandage_->setPicture(animalPicture(numbered("Body_Injury_Pato_Anim_%d", turns))).setVisible(true);
        };
    };
    rollLeft();
    // The number before a step is the wait since the step before it. The turns appear at 2, 3 and
    // 5 seconds, the loop sound runs from 2 to 5, and the close-up starts to shut at 7. The head
    // is offered at 8, as the one-second closing ends.
    room_.play({{1, rollRight},
                {1, rollLeft},
                {0, showTurns(1)},
                {0, [] { Start_Loop_Sound("wrap_Pato.mp3"); }},
                {1, rollRight},
                {0, showTurns(2)},
                {1, rollLeft},
                {1, rollRight},
                {0, showTurns(3)},
                {0, Stop_Loop_Sound},
                {1, [this] { room_.putToolAway(); }},
                {1, [this] { bodyZoom_->close(); }},
                {0, [this] { bodyMarker_->setVisible(false); }},
                {1, [this] { examine(*headMarker_, *headZoom_, IceBag); }}});
}

void Surgery_View::coolBump() {
    if (!room_.reaches(*headWound_)) return;
    room_.tool.setPosition(headWound_->position() + Vec2{0, 40});
    const auto pat = [this] {
        // Five hops of 20 within half a second, ending 20 higher than they began.
        room_.tool.run(jumpBy(0.5, {0, 20}, 20, 5));
        head_->setPicture(animalPicture("Head_Injury_Anim_2"));
        headWound_->setVisible(false);
    };
    room_.play(
        {{1, pat}, {3, [this] { room_.putToolAway(); }}, {1, [this] { room_.turnPageTo(Plaster, 1, 1.2); }}});
}

void Surgery_View::stickPlaster() {
    if (!room_.reaches(*headWound_)) return;
    head_->setPicture(animalPicture("Head_Injury_Anim_3"));
    headMarker_->setVisible(false);
    room_.putToolAway();
    // Closing takes one second, so after 1.2 the scanner is offered over an animal in full view.
    room_.play({{1.2, [this] { headZoom_->close(); }}, {1.2, [this] { room_.offer(Scanner); }}});
}

void Surgery_View::startScan() {
    // The scan sets out from the face, where a banished insect lends its box. The hint points at the break
    // instead, so that counts as well.
    const Node& face = room_.patient.insects.front()->setPosition(kScanPoints.front());
    // The scanner is needed for this first search; fitFirstBone() starts the second one by itself.
    if (room_.reaches(face) || room_.reaches(*xrayMarker_)) scanFor(*xrayMarker_, FirstBone);
}

// The X-ray flickers while the scanner passes the five points, then steadies as the last glide to
// the marker begins. By the waits below that is after 3.7 seconds, and the marker can be tapped
// after 4.5, so it must live that long.
void Surgery_View::scanFor(Sprite& marker, Tool piece) {
    const auto glideTo = [this](Vec2 place) { return [this, place] { room_.glideTo(place); }; };
    const auto flicker = [this] { xray_->run(forever(show(), delay(0.1), hide(), delay(0.1))); };
    // The flicker may be stopped in its hidden half, so the X-ray is shown explicitly.
    const auto steady = [this] { xray_->setVisible(true).stopAllActions(); };
    const Callback examined = [this, piece] { examineBone(piece); };
    // Shown again here, because fitting the first bone left the tool hidden before the second
    // scan.
    room_.tool.setPicture("Animal_Surgery_Tool_10_USE_1.png").setPosition(kScanPoints[0]).setVisible(true);
    room_.play({{0.5, flicker},
                {0, glideTo(kScanPoints[1])},
                {0.8, glideTo(kScanPoints[2])},
                {0.8, glideTo(kScanPoints[3])},
                {0.8, glideTo(kScanPoints[4])},
                {0.8, glideTo(marker.position())},
                {0, steady},
                {0.8, [this, &marker, examined] { awaitTap(marker, examined); }}});
}

void Surgery_View::examineBone(Tool piece) {
    room_.tool.setVisible(false);
    boneZoom_->open();
    // Longer than the one second the close-up takes to spring open, so the bone is offered when it
    // stands still.
    after(1.5, [this, piece] { room_.offer(piece); });
}

// Returns false, with nothing changed, while the bone is away from the break. The X-ray picture
// runs one ahead of the bones: fitting bone 1 shows Xray_Character_2, fitting bone 2 shows
// Xray_Character_3.
bool Surgery_View::fitBone(int number, Sprite& marker) {
    if (!room_.reaches(*breakMark_)) return false;
    bone_->setPicture(animalPicture(numbered("BrokenBone_%d_Done", number)));
    xray_->setPicture(animalPicture(numbered("Xray_Character_%d", number + 1)));
    room_.tool.setVisible(false);
    playWhileTouching("Animal_Bone.mp3");
    after(1, [this, &marker] {
        boneZoom_->close();
        marker.setVisible(false);
    });
    return true;
}

void Surgery_View::fitFirstBone() {
    if (!fitBone(1, *xrayMarker_)) return;
    // fitBone() waits 1 second and the closing takes another, so at 2.2 the pictures change out of
    // sight.
    after(2.2, [this] {
        bone_->setPicture(animalPicture("BrokenBone_2"));
        breakMark_->setPosition(kSecondBreakMark);
        scanFor(*boneMarker_, SecondBone);
    });
}

void Surgery_View::fitSecondBone() {
    if (!fitBone(2, *boneMarker_)) return;
    // The same wait as for the first bone: the level is completed when the close-up has shut.
    after(2.2, [this] {
        xray_->setVisible(false);
        cryingEyes_->setVisible(false);
        room_.complete();
        playEffect("oh_thank_you_doctor.mp3");
    });
}

}  // namespace game
