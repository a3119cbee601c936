/*
 * Plays the surgery and the animal spa step by step, as a player who follows the tapping hand.
 * Each list pairs a name with a routine, and play() runs them in order, keeping the current name
 * in step_ for shots and failure messages. The tool routines go through pickTool(), which taps the
 * offered tool and waits for the hand to show the place of work. A step counts on the state that
 * the one before it left, so a list can be cut short but not entered midway.
 */
#include "animal/care_player.h"

#include "app/sound.h"

namespace test {
namespace {

// Where rubAnimal() first presses, before it slides to the place that the hand shows.
constexpr Vec2 kToolRest{640, 596};
constexpr Rect kAnimal{190, 410, 600, 920};

}  // namespace

const std::vector<CarePlayer::Step>& CarePlayer::surgery() {
    // These steps need a tap at the hand before a tool can be picked. The bandage and the plaster
    // follow such a step, so they go straight to mendInCloseUp().
    const auto examine = [](CarePlayer& player) {
        player.tapHint();
        player.mendInCloseUp();
    };
    static const std::vector<Step> steps{
        {"specks", &CarePlayer::flickSpecks},
        {"tube", [](CarePlayer& player) { player.bringTool(); }},
        {"lotion", &CarePlayer::rubUntilNextTool},
        {"shower", &CarePlayer::rubUntilNextTool},
        {"dryer", &CarePlayer::rubUntilNextTool},
        {"magnifier", [](CarePlayer& player) { player.bringTool(); }},
        {"germs", [](CarePlayer& player) { player.catchAll("Animal_Surgery_Tool_5_Becteria_%d.png"); }},
        {"ointment", examine},
        {"bandage", &CarePlayer::mendInCloseUp},
        {"ice", examine},
        {"plaster", &CarePlayer::mendInCloseUp},
        {"scanner", [](CarePlayer& player) { player.bringTool(); }},
        {"bone1", examine},
        {"bone2", examine},
    };
    return steps;
}

const std::vector<CarePlayer::Step>& CarePlayer::spa() {
    static const std::vector<Step> steps{
        {"trimmer", &CarePlayer::rubUntilNextTool},
        {"magnifier", [](CarePlayer& player) { player.bringTool(); }},
        {"insects", [](CarePlayer& player) { player.catchAll("Animal_Spa_Jivda_%d.png"); }},
        {"tube", [](CarePlayer& player) { player.bringTool(); }},
        {"lather", &CarePlayer::rubUntilNextTool},
        {"shower", &CarePlayer::rubUntilNextTool},
        {"towel", [](CarePlayer& player) { player.rubAnimal([&] { return !player.sees("*_Water.png"); }); }},
    };
    return steps;
}

void CarePlayer::play(const std::vector<Step>& steps, const std::string& until) {
    for (const Step& step : steps) {
        // The named step itself is left out: for the spa, "lather" ends the play after the tube. A
        // name that no step has lets the whole list run.
        if (step.name == until) return;
        step_ = step.name;
        step.play(*this);
    }
}

Vec2 CarePlayer::awaitHint() {
    waitUntil([this] { return seesHint(); });
    const Rect hand = find("*_Tap_Hint_*").box;
    // The middle of the left edge of the hand's picture, not its centre.
    return {hand.left, hand.centre().y};
}

Vec2 CarePlayer::pickTool() {
    // This place is thrown away: tapHint() reads it afresh after the pause, in case the hand has
    // moved with the plank.
    awaitHint();
    wait(0.6);  // The plank may still be rising.
    tapHint();
    EXPECT_FALSE(isToolOffered());
    return awaitHint();
}

bool CarePlayer::isToolOffered() const {
    return std::ranges::any_of(findAll("*_Panel_Tool_*"),
                               [](const Seen& tool) { return tool.enabled == true; });
}

void CarePlayer::awaitMenu() {
    waitUntil([this] {
        // The menu counts as open by distance, once the two buttons are more than 90 apart.
        return (find("Menu-Button.png").centre() - find("Setting-Button.png").centre()).length() > 90;
    });
    wait(1);
}

void CarePlayer::keepMoment(const std::string& moment) const {
    // With the album "spa" and the step "shower", the moment "a" is kept as "spa_shower_a".
    if (!album.empty()) keepShot(album + "_" + step_ + "_" + moment);
}

void CarePlayer::flickSpecks() {
    constexpr const char* kRing = "Animal_Surgery_Hint.png";
    const size_t rings = findAll(kRing).size();
    tapHint();
    // A flicked speck flies off and fades; the rest have to be tapped, one at a time.
    for (int taps = 0; taps < 6; ++taps) {
        // Gives a speck that was just hit time to fade below 255, so that it is not taken for one
        // that is left.
        wait(0.6);
        const auto specks = findAll("Animal_Surgery_Tool_1_Dust_*");
        const auto left =
            std::ranges::find_if(specks, [](const Seen& speck) { return speck.opacity == 255; });
        if (left == specks.end()) break;
        tap(left->centre());
    }
    EXPECT_EQ(findAll(kRing).size(), rings - 6) << "a tap on a speck takes its ring away";
}

void CarePlayer::bringTool(float above) {
    const Vec2 target = pickTool() + Vec2{0, above};
    keepMoment("a");
    // Only the place itself may count, not what a drag happens to cross on its way there.
    drag({target + Vec2{1, 0}, target});
    // The hand must go away when the tool works. Throwing ends the whole play here, before later
    // steps wait for things that cannot come.
    if (seesHint()) throw std::runtime_error("nothing happens where the hand points in step " + step_);
    wait(0.7);
    keepMoment("b");
}

void CarePlayer::mendInCloseUp() {
    bringTool(closeUpAim);
}

void CarePlayer::rubAnimal(const std::function<bool()>& done) {
    const Vec2 start = pickTool();
    down(kToolRest);
    slideTo(start);
    EXPECT_FALSE(seesHint()) << step_ << " works where the hand points";
    // With effects switched off, silence is the right answer.
    EXPECT_EQ(isLoopSounding(), game::areEffectsOn());
    slideTo({300, 700});
    slideTo({460, 620});
    keepMoment("a");
    up();
    EXPECT_FALSE(isLoopSounding());
    // The short rub above has checked hand and sound; this one carries on until done() holds.
    scribble(done, kAnimal);
    keepMoment("b");
}

void CarePlayer::rubUntilNextTool() {
    rubAnimal([this] { return isToolOffered(); });
}

void CarePlayer::catchAll(const std::string& creatures) {
    waitUntil([&] { return sees(numbered(creatures, 1)); });
    wait(1.8);
    keepMoment("a");
    // Where creatures overlap the first one is caught, so going in order never misses.
    for (int creature = 1; creature <= 5; ++creature) {
        const std::string picture = numbered(creatures, creature);
        // Waits until the creature is well away from the settings button, which keeps the tap
        // clear of it.
        waitUntil(
            [&] { return (find(picture).centre() - find("Setting-Button.png").centre()).length() > 80; });
        tap(picture);
        wait(0.2);
        if (creature == 3) keepMoment("b");
    }
}

}  // namespace test
