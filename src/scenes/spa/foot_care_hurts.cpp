// Foot care's first six tools: glass, scrapes, cuts, pimples, warts and bumps.

#include "scenes/spa/foot_care.h"

namespace game {
namespace {

/// There are four of each hurt but the warts.
struct Hurts {
    // A cut's place is used three times: for the cut, the scrape over it and the band-aid that
    // later covers both.
    Vec2 cut, glass, bump, pimple;
};

constexpr std::array<Hurts, 4> kHurts{{
    {{315, 827}, {296, 820.5}, {289.5, 926.5}, {332.5, 732.5}},
    {{463, 789.5}, {468, 783.5}, {302, 558.5}, {242.5, 568.5}},
    {{310.5, 648.5}, {295, 641.5}, {493.5, 602.5}, {427, 825.5}},
    {{445, 648.5}, {463, 642.5}, {445.5, 909}, {529.5, 558.5}},
}};
constexpr std::array<Vec2, 2> kWarts{{{530, 659.5}, {240.5, 674}}};

constexpr Vec2 kTrayPlace{232, 330};
constexpr Vec2 kTrayParking{-500, 330};
constexpr Vec2 kCottonParking{-500, 720};
constexpr std::array<Vec2, 4> kGlassOnTray{{{154, 336.5}, {230.5, 339.5}, {269.5, 331}, {244.5, 301}}};
constexpr std::array<Vec2, 4> kCottonOnTray{{{133.5, 357.5}, {255.5, 366}, {212.5, 302}, {336, 321}}};
/// From the middle of the tongs to the cotton in them.
constexpr Vec2 kCottonReach{-80, 3};

constexpr Rub kRubAway{.step = -5, .limit = 4, .sound = "rubbing.mp3"};

Sprite& addGlass(const SpaRoom& room, size_t index, Vec2 foot, int zOrder) {
    // Pictures count from one, indices from zero. The same index gives the same shape on the foot
    // and on the tray.
    Sprite& piece = room.add(numbered("GlimmerwoodiaFoot_Spa_Char_Kanch_%d.png", index + 1), foot, zOrder);
    piece.setAnchor({0.5, 0});
    return piece;
}

Action slideIn(Vec2 place) {
    return moveTo(0.5, place, Ease::BackInOut);
}

void clearAway(Sprite& tray, const std::vector<Sprite*>& load) {
    tray.run(sequence(delay(0.5), moveTo(1, kTrayParking, Ease::BackInOut)));
    // The load leaves together with its tray but takes half a second where the tray takes one.
    for (Sprite* each : load) each->run(sequence(delay(0.5), slideIn(kTrayParking)));
}

}  // namespace

void FootSpa::createHurts() {
    // The index ties the lists together: cut, scrape and band-aid i share a place, as do pimple
    // and dab i. The steps rely on this when they treat one and change the other, so the lists
    // must be filled in the same order.
    for (size_t i = 0; i < kHurts.size(); ++i) {
        const Hurts& at = kHurts[i];
        cuts_.push_back(&room_.add("GlimmerwoodiaFoot_Spa_Char_Chiro.png", at.cut));
        scrapes_.emplace_back(&room_.add("GlimmerwoodiaFoot_Spa_Char_Chiro_blood.png", at.cut))
            ->setScale(1.5);
        glass_.push_back(&addGlass(room_, i, at.glass, 1));
        bumps_.push_back(&room_.add("GlimmerwoodiaFoot_Spa_Char_Dhimchu_1.png", at.bump));
        pimples_.add(room_.add("GlimmerwoodiaFoot_Spa_Char_Pimple.png", at.pimple));
        // Scaled to nothing until creamPimples lets it grow where the pimple shrinks.
        dabs_.emplace_back(&room_.add("GlimmerwoodiaFoot_Spa_Pimple_Tube.png", at.pimple))->setScale(0);
        bandAids_.add(room_.add("GlimmerwoodiaFoot_Spa_BandAid_USE.png", at.cut)).setVisible(false);
    }
    for (size_t i = 0; i < kWarts.size(); ++i) {
        warts_.push_back(&room_.add(numbered("GlimmerwoodiaFoot_Spa_Vadhiya_%d.png", i + 1), kWarts[i]));
    }
}

void FootSpa::createTrays() {
    cottonTray_ = &room_.add("GlimmerwoodiaFoot_Spa_Kanch_Plate.png", kTrayParking, kToolZ);
    glassTray_ = &room_.add("GlimmerwoodiaFoot_Spa_Kanch_Plate.png", kTrayParking, kToolZ);
    for (size_t i = 0; i < kHurts.size(); ++i) {
        freshCotton_.push_back(&room_.add("GlimmerwoodiaFoot_Spa_Ru.png", kCottonParking, kToolZ));
        // It travels hidden above its fresh twin, so that it is already in place when the cotton
        // is put back.
        usedCotton_.push_back(&room_.add("GlimmerwoodiaFoot_Spa_RU_BLOOD.png", kCottonParking, kToolZ + 3));
        usedCotton_.back()->setVisible(false);
        // These wait at their final places instead of sliding in with the tray. Even hidden, they
        // mark where a piece may be put down.
        glassOnTray_.emplace_back(&addGlass(room_, i, kGlassOnTray[i], kToolZ))->setVisible(false);
    }
}

void FootSpa::bringGlassTray() {
    glassTray_->run(slideIn(kTrayPlace));
}

void FootSpa::bringCottonTray() {
    cottonTray_->run(slideIn(kTrayPlace));
    for (size_t i = 0; i < kCottonOnTray.size(); ++i) {
        freshCotton_[i]->run(slideIn(kCottonOnTray[i]));
        usedCotton_[i]->run(slideIn(kCottonOnTray[i]));
    }
    // The slide takes 0.5 seconds, so the marker sets out once the cotton has arrived.
    showHint(kCottonOnTray.front(), 0.6);
}

void FootSpa::pullGlass() {
    Sprite& tweezers = sprite(Tweezers);
    for (size_t i = 0; i < glass_.size(); ++i) {
        // An empty heldGlass_ means the tweezers are free, so one piece is carried at a time.
        if (!heldGlass_ && glass_[i]->isVisible() && Probe_Meets(tweezers, *glass_[i])) {
            heldGlass_ = i;
            glass_[i]->setVisible(false);
            tweezers.setPicture("GlimmerwoodiaFoot_Spa_Kanch_Chipio.png");
            playEffect("Kanch_remove.mp3");
        }
        if (heldGlass_ && Probe_Meets(tweezers, *glassOnTray_[i])) {
            // A piece may be put down at the spot of another, but it appears at its own: holding
            // piece 2 over spot 0 shows piece 2. This has to come before dropGlass, which forgets
            // the index.
            glassOnTray_[*heldGlass_]->setVisible(true);
            dropGlass();
        }
    }
}

void FootSpa::dropGlass() {
    heldGlass_.reset();
    sprite(Tweezers).setPicture("GlimmerwoodiaFoot_Spa_TOOL_1.png");
    playEffect("Kanch_Panel.mp3");
    // The step goes on until the tray holds the four pieces.
    if (!std::ranges::all_of(glassOnTray_, &Sprite::isVisible)) return;
    endStep();
    sendAway(sprite(Tweezers), 0.5);
    clearAway(*glassTray_, glassOnTray_);
}

// Each scrape goes through three stages, told apart by what is on show: fresh cotton still on the
// tray means fetch it, a scrape in reach means wipe it, and a faded scrape with the tongs at the
// tray means put the cotton back. scrapesWiped_ picks the pair and must stay below four here;
// putCottonBack ends the step at the fourth.
void FootSpa::useCotton() {
    Sprite& tongs = sprite(Cotton);
    Sprite& fresh = *freshCotton_[scrapesWiped_];
    Sprite& scrape = *scrapes_[scrapesWiped_];
    // The stain is what does the touching even while it cannot be seen. Tongs at {300, 400} put it
    // at {220, 403}.
    stain_->setPosition(tongs.position() + kCottonReach);
    if (fresh.isVisible()) {
        if (!Probe_Meets(*stain_, fresh)) return;
        fresh.setVisible(false);
        tongs.setPicture("GlimmerwoodiaFoot_Spa_TOOL_2.png");
        showHint(scrape.position());
    } else if (Probe_Meets(*stain_, scrape)) {
        rub(*stain_, scrape, kRubAway);
        // The cotton reddens by as much as the scrape has faded.
        stain_->setOpacity(kOpaque - scrape.opacity());
    } else if (scrape.opacity() == 0 && Probe_Meets(tongs, *cottonTray_)) {
        putCottonBack();
    }
}

void FootSpa::putCottonBack() {
    sprite(Cotton).setPicture("GlimmerwoodiaFoot_Spa_Blood_Rubber.png");
    stain_->setOpacity(0);
    playEffect("tap_button_TABLE.mp3");
    usedCotton_[scrapesWiped_]->setVisible(true);
    // Counted up before the test: after the first scrape it becomes 1 and the marker goes to the
    // second cotton, after the last it becomes 4 and the step ends.
    if (++scrapesWiped_ < scrapes_.size()) {
        showHint(kCottonOnTray[scrapesWiped_]);
        return;
    }
    endStep();
    sendAway(sprite(Cotton), 0.5);
    clearAway(*cottonTray_, usedCotton_);
}

void FootSpa::stickBandAids() {
    const bool done = bandAids_.treat(sprite(BandAids), [this](Sprite& bandAid, size_t i) {
        bandAid.setVisible(true);
        // Hidden under the band-aid, so the skin is whole when that peels off.
        cuts_[i]->setVisible(false);
        playEffect("Band_Aid_Add.mp3");
    });
    if (!done) return;
    // The praise waits for the healing: the clock is gone after 3.2 seconds, the peeling starts at
    // 4.5 and the cheer follows at 5.
    endStep(5);
    sendAway(sprite(BandAids), 0.5);
    showTimePassing(1);
    const auto peeling = series("GlimmerwoodiaFoot_Spa_BanAid_%d.png", 1, 11);
    for (Sprite* bandAid : bandAids_.all())
        bandAid->run(sequence(delay(4.5), animate(peeling, 0.1), fadeOut(1)));
}

void FootSpa::creamPimples() {
    const bool done = pimples_.treat(room_.probe, [this](Sprite& pimple, size_t i) {
        pimple.run(scaleTo(0.5, 0));
        dabs_[i]->run(scaleTo(0.5, 1));
        playEffect("tube.mp3");
    });
    if (!done) return;
    endStep();
    // The dabs fade between 3 and 3.5 seconds, and the tube leaves after them.
    sendAway(sprite(Tube), 4);
    showTimePassing(1);
    for (Sprite* dab : dabs_) dab->run(sequence(delay(3), fadeOut(0.5)));
}

void FootSpa::rubWarts(Vec2 finger) {
    // The stone is mirrored in the left half, so that it faces the wart there.
    Sprite& stone = sprite(WartRemover).setFlippedX(finger.x < kCentre.x);
    Sprite& first = *warts_.front();
    Sprite& second = *warts_.back();
    if (Probe_Meets(stone, first)) {
        // Once the first is gone, the marker waits on the second for as long as the stone is here.
        if (rub(stone, first, kRubAway)) placeHint(second.position());
    } else if (first.opacity() == 0 && rub(stone, second, kRubAway)) {
        // The second wart gives way only after the first has gone, so finishing it finishes both.
        endStep();
        sendAway(stone, 1);
    }
}

void FootSpa::shrinkBumps() {
    // Not a `rub`, because the hum goes on from one bump to the next.
    Sprite& bump = *bumps_[bumpsGone_];
    if (!Probe_Meets(room_.probe, bump)) return;
    if (bump.opacity() > 0) {
        Start_Loop_Sound("Lazer.mp3");
        // The opacity has to land on zero, as it does from a multiple of five: 5 becomes 0, and
        // the next touch moves on to the following bump.
        bump.setOpacity(bump.opacity() + kRubAway.step);
    } else if (++bumpsGone_ < bumps_.size()) {
        // bumpsGone_ has just been raised, so it already names the next bump.
        showHint(bumps_[bumpsGone_]->position(), 0.4);
    } else {
        // The hum is still running here; the timer set by moveOnFrom ends it along with the step.
        endStep();
        sendAway(sprite(BumpRemover), 1);
    }
}

}  // namespace game
