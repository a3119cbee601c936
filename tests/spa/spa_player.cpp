#include "spa/spa_player.h"

namespace test {

void SpaPlayer::pick(int tool) {
    const std::string button = numbered(pattern_, tool);
    wait(0.7);  // The list may be gliding to the button.
    scrollTo(button, pattern_.substr(0, pattern_.find("%d")) + "*");
    if (find(button).enabled != true) throw std::runtime_error(button + " is disabled");
    tap(button);
    picked_ = tool;
    wait(0.7);
}

bool SpaPlayer::isStepOver() const {
    return find(numbered(pattern_, picked_)).enabled == false;
}

void SpaPlayer::visit(const std::string& picture, Vec2 reach) {
    std::vector<Vec2> path{{384, 512}};
    for (const Seen& target : findAll(picture)) path.push_back(target.centre() - reach);
    drag(path);
}

void SpaPlayer::playStep(int tool, const std::function<void()>& work, Rect where) {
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
    EXPECT_GT(difference(before, snapshot(), where), 0.005);
    keepShot(screen() + numbered("_%d", tool));
}

void SpaPlayer::scribbleStep(int tool) {
    pick(tool);
    scribble([this] { return isStepOver(); });
}

}  // namespace test
