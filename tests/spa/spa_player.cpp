/*
 * Turns a spa's tool panel into checked steps: a tool is picked from its scrolling list, worked by
 * finger strokes, and its step judged over by what the buttons show. pick stores the tool and
 * whether its button went disabled, and isStepOver reads both, so a pick has to come first.
 * playStep wraps one such step in checks before and after, and wash and removePimples build on it,
 * aiming at pictures found before the step that takes them away.
 */
#include "spa/spa_player.h"

#include <set>

#include "engine/button.h"
#include "engine/stage.h"

namespace test {

void SpaPlayer::open() {
    openBeautyLevel(spa_.level);
    if (spa_.card != 0) {
        wait(1.2);
        tap(numbered("GlimmerwoodiaLegSpa_Level_%d.png", spa_.card));
    }
    waitForScreen(spa_.screen);
    EXPECT_EQ(count("host SET_GAME_SCREEN_NAME Glimmerwoodia_" + screen()), 1);
}

std::string SpaPlayer::anyButton() const {
    const std::string pattern = spa_.buttons;
    // Keeps what stands before the number, so "GlimmerwoodiaLegSpa_MainTool_%d.png" becomes
    // "GlimmerwoodiaLegSpa_MainTool_*".
    return pattern.substr(0, pattern.find("%d")) + "*";
}

bool SpaPlayer::isOffered(int tool) const {
    // Some tools are the very picture of their button.
    return std::ranges::any_of(findAll(button(tool)), [](const Seen& seen) { return seen.enabled == true; });
}

void SpaPlayer::pick(int tool, int taps) {
    wait(0.7);  // The list may be gliding to the button.
    scrollTo(button(tool), anyButton());
    if (!isOffered(tool)) throw std::runtime_error(button(tool) + " is disabled");
    const Vec2 place = find(button(tool)).centre();
    for (int i = 0; i < taps; ++i) {
        tap(place);
        wait(0.2);
    }
    wait(0.5);
    picked_ = tool;
    // A button that goes disabled on being picked says nothing about the step, so isStepOver must
    // not read it as the end.
    pickDisabledButton_ = !isOffered(tool);
}

bool SpaPlayer::drawsOver(const std::string& upper, const std::string& lower) const {
    const auto names = [this](const std::string& pattern) {
        std::set<std::string> found;
        for (const Seen& seen : findAll(pattern)) found.insert(seen.picture);
        return found;
    };
    const auto uppers = names(upper);
    const auto lowers = names(lower);
    if (uppers.empty() || lowers.empty()) return false;
    bool upperSeen = false;
    // look goes back to front, so a lower picture met after any upper one is drawn over it.
    for (const Seen& seen : look()) {
        if (uppers.contains(seen.picture)) upperSeen = true;
        if (lowers.contains(seen.picture) && upperSeen) return false;
    }
    return true;
}

namespace {

/// Wherever the list has it. A child who sees no button to press swipes for one; this saves the swipes.
bool isEnabledAnywhere(const engine::Node& node, const std::string& picture) {
    return std::ranges::any_of(node.children(), [&](const auto& child) {
        const auto* button = dynamic_cast<const engine::Button*>(child.get());
        return (button && button->isEnabled() && button->picture() == picture) ||
               isEnabledAnywhere(*child, picture);
    });
}

}  // namespace

bool SpaPlayer::isStepOver() const {
    if (isEnabledAnywhere(*engine::stage().runningScene(), button(picked_ + 1)) || seesCompletion())
        return true;
    return !pickDisabledButton_ && find(button(picked_)).enabled == false;
}

void SpaPlayer::visit(const std::vector<Seen>& targets, Vec2 reach) {
    std::vector<Vec2> path{{560, 900}};
    // With a reach of {0, 150}, a target centred at {300, 700} needs the finger at {300, 550}.
    for (const Seen& target : targets) path.push_back(target.centre() - reach);
    drag(path);
}

void SpaPlayer::playStep(int tool, Rect where, const std::function<void()>& work) {
    SCOPED_TRACE(numbered("tool %d", tool));
    const drive::Snapshot before = snapshot();
    takeEvents();
    pick(tool);
    work();
    if (!isStepOver()) throw std::runtime_error(numbered("tool %d did not finish", tool));
    EXPECT_FALSE(isLoopSounding());
    wait(1.4);
    keepShot(screen() + numbered("_%d_cheer", tool));
    wait(3.6);
    EXPECT_GE(count("particles *"), 1);
    // difference takes 14400 samples, so more than 72 of them must have changed.
    EXPECT_GT(difference(before, snapshot(), where), 0.005);
    keepShot(screen() + numbered("_%d", tool));
}

void SpaPlayer::scribbleSteps(int first, int last, Rect area) {
    for (int tool = first; tool <= last; ++tool) {
        pick(tool);
        scribble([this] { return isStepOver(); }, area);
    }
}

void SpaPlayer::wash(int soapTool, Rect skin, size_t bubbles) {
    const std::string drop = "*_drop_Feetspa.png";

    playStep(soapTool, [&] { scribble([&] { return isStepOver(); }, skin); });
    EXPECT_EQ(count("loop Bubble_playing.mp3"), 1);
    // Found before the shower rinses them off, because the towel later follows the same places.
    const auto spots = findAll(kLather);
    // A wrong count returns from wash alone, before spots[0] is read; the calling test goes on.
    ASSERT_EQ(spots.size(), bubbles);

    playStep(soapTool + 1, [&] {
        down({560, 600});
        slideTo(spots[0].centre() - kShowerReach);
        wait(0.6);
        EXPECT_TRUE(isLoopSounding());
        keepShot(screen() + "_mid");
        up();
        EXPECT_FALSE(isLoopSounding());
        visit(spots, kShowerReach);
    });
    EXPECT_FALSE(sees(kLather));
    // Half as many drops as bubbles, rounded down: 7 bubbles leave 3 drops, 14 leave 7.
    EXPECT_EQ(findAll(drop).size(), bubbles / 2);

    playStep(soapTool + 2, [&] { visit(spots); });
    EXPECT_EQ(count("loop towel_playing.mp3"), 1);
    EXPECT_FALSE(sees(drop));
}

void SpaPlayer::removePimples(int tool, const std::string& sound) {
    constexpr Vec2 kReach{-75, 105};
    const auto pimples = findAll("Pimpal.png");
    const auto removeAll = [&] {
        // The first pimple is gone over twice, here for the shot and again with the rest, yet five
        // sounds in all are expected.
        visit({pimples.at(0)}, kReach);
        keepShot(screen() + "_pimple");
        visit(pimples, kReach);
    };
    playStep(tool, pimples.at(0).box, removeAll);
    EXPECT_FALSE(sees("Pimpal.png"));
    EXPECT_EQ(count("sound " + sound), 5);
    EXPECT_GE(count("particles like.plist"), 5);  // The praise may add one.
}

}  // namespace test
