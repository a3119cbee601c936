// The steps that the surgery and the animal spa have in common.

#include "common/loop_sound.h"
#include "scenes/animal/care_room.h"

namespace game {
namespace {

constexpr const char* kTube = "Animal_Surgery_Panel_Tool_1.png";
constexpr Vec2 kTubeFromDrop{60, -40};
constexpr Vec2 kShowerReach{-140, -20};

/// Holds every animal with all that is laid over it.
constexpr Rect kStage{120, 360, 720, 1000};
constexpr float kBrushScale = 5;
/// Further stamps in one place would cost time and erase nothing more.
constexpr float kMostStamps = 8;
/// Nobody should have to hunt for the last few.
constexpr int kSpareMarkers = 5;

constexpr int kWipeStep = 2;
constexpr int kWipedAt = 5;

}  // namespace

// Called on every finger move. Until the tool meets the first drop, it does no more than keep the
// animal soothed.
void CareRoom::squeezeDrops(const Callback& then) {
    patient.setSoothed(true);
    if (!reaches(*patient.drops.front())) return;

    std::vector<Beat> path;
    for (Sprite* drop : patient.drops) {
        // The beats run after this function has returned, so the lambdas copy `drop`. Each glide
        // lasts the half second that the squeeze waits: the first drop is approached at 0.5 and
        // squeezed at 1.0, the sixth squeezed at 6.0, and the tube leaves at 6.5.
        const auto approach = [this, drop] {
            tool.setPicture(kTube);
            glideTo(drop->position() + kTubeFromDrop);
        };
        const auto squeeze = [this, drop] {
            playEffect("tube.mp3");
            tool.setPicture("Animal_Surgery_Tool_1_USE.png");
            // addDrop left the drop at scale 0, so this is what makes it appear.
            drop->run(scaleTo(0.5, 1));
        };
        path.insert(path.end(), {{0.5, approach}, {0.5, squeeze}});
    }
    const auto leave = [this] {
        tool.setPicture(kTube);
        putToolAway();
    };
    path.insert(path.end(), {{0.5, leave}, {0, then}});
    play(std::move(path));
}

void CareRoom::searchForInsects(GlassLayer::Design (*design)(), const Callback& then) {
    patient.setSoothed(true);
    if (!reaches(*patient.insects.front())) return;

    const auto visit = [this](size_t insect) {
        return [this, insect] { glideTo(patient.insects[insect]->position()); };
    };
    // The tool snaps to insect 0, visits 1 to 4 and returns to 0, so at least five insects must
    // have been added. A glide takes 0.5 of each 0.8 seconds, which leaves a short rest at every
    // stop; the glass opens after 4.5 seconds.
    tool.setPosition(patient.insects.front()->position());
    play({{0.5, visit(1)},
          {0.8, visit(2)},
          {0.8, visit(3)},
          {0.8, visit(4)},
          {0.8, visit(0)},
          {0.8, [this, design, then] { Jivda_Glass_Layer_Open(design(), then); }}});
}

void CareRoom::Jivda_Glass_Layer_Open(GlassLayer::Design design, const Callback& then) {
    putToolAway();
    patient.setSoothed(false);
    screen_.add<GlassLayer>(ZoomLayer::kZ, std::move(design), [this, then] {
        patient.banishInsects();
        screen_.after(1.2, then);
    });
}

void CareRoom::setMask() {
    // The markers are shared by all paintings, so each has to start with none of them reached.
    coverage_.reset();
    // The eyes must be shut before the snapshot is taken, or the mask would show them open.
    patient.setSoothed(true);
    // With the background in it, the snapshot also hides whatever will stick out beyond the animal.
    auto pictures = patient.stillPictures();
    pictures.insert(pictures.begin(), &background);
    painting_.setMask(pictures, kStage);
}

void CareRoom::maskCoat() {
    // The snapshot comes before the swap; the other way round, it would already show the coat and
    // painting would reveal nothing new.
    setMask();
    patient.coat->setVisible(true);
    patient.body->setOpacity(0);
}

bool CareRoom::paint(const char* sound, const Callback& covered) {
    probe_.setPosition(tool.position());
    // The stamps follow the stroke's length, rounded up and capped: 3.2 gives 4, 20 gives 8, and a
    // finger that has not moved gives 0.
    painting_.dab(tool.position(), static_cast<int>(std::ceil(std::min(strokeLength_, kMostStamps))),
                  kBrushScale);
    const auto cover = [&](Sprite&, size_t) {
        hint.dismiss();
        Start_Loop_Sound(sound);
        covered();
    };
    if (!coverage_.treat(probe_, std::ref(cover), kSpareMarkers)) return false;
    // Without this, the next finger move would go on painting after finish().
    endStep();
    Stop_Loop_Sound();
    painting_.finish();
    return true;
}

bool CareRoom::spreadDrops() {
    return paint("lotion_Applying.mp3", [this] {
        for (Sprite* drop : patient.drops) {
            if (Probe_Meets(tool, *drop)) drop->fade(0.5, 0);
        }
    });
}

void CareRoom::leavePaintingFor(int next) {
    play({{0.3, [this] { putToolAway(); }},
          {2, [this, next] { offer(next); }},
          {0, [this] { patient.setSoothed(false); }}});
}

bool CareRoom::shower() {
    // The wipe has to come first, since the other pictures take their opacity from what it leaves
    // of the coat. A coat at 100 puts the dust at 100, and the body and the water at `kOpaque` -
    // 100.
    const bool done = wipe(*patient.coat, kShowerReach, "shower_playing.mp3");
    // The dirt goes with the coat, and the wet animal comes out from under both.
    const int left = patient.coat->opacity();
    patient.dust->setOpacity(left);
    patient.body->setOpacity(kOpaque - left);
    patient.water->setOpacity(kOpaque - left);
    return done;
}

bool CareRoom::dry(Vec2 reach, const char* sound) {
    return wipe(*patient.water, reach, sound);
}

bool CareRoom::wipe(Sprite& overlay, Vec2 reach, const char* sound) {
    // The probe stands where the tool works, not where it is held: a shower at (400, 600) wets
    // (260, 580).
    probe_.setPosition(tool.position() + reach);
    if (Probe_Meets(probe_, overlay)) hint.dismiss();
    const bool done = rub(probe_, overlay, {.step = -kWipeStep, .limit = kWipedAt, .sound = sound});
    patient.setSoothed(!done);
    if (done) endStep();
    return done;
}

}  // namespace game
