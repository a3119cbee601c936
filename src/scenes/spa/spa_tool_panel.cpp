#include "scenes/spa/spa_tool_panel.h"

#include <algorithm>
#include <utility>

#include "common/treatment.h"

namespace game {
namespace {

constexpr int kPanelZ = 10;
constexpr int kDisabledOpacity = 150;
constexpr float kFlightSeconds = 0.5;
/// How much of a plate a button may cover: its face, within the rim.
constexpr float kOnPlate = 88;

ListView& addToolList(const SpaRoom& room) {
    addSprite(room.screen, room.layout.panelPicture, {kCentre.x, 125}, kPanelZ);
    auto& list = room.screen.add<ListView>(kPanelZ, Axis::Horizontal, Vec2{kWindowSize.x, 300},
                                           room.layout.buttonMargin);
    list.setPosition({0, kCentre.y - room.layout.listOffset});
    return list;
}

}  // namespace

SpaToolPanel::SpaToolPanel(const SpaRoom& room) : room_(room), list_(addToolList(room)) {
    room.screen.onTouch({.began =
                             [this](const Touch& touch) {
                                 if (onFingerDown) onFingerDown(touch);
                             },
                         .moved = [this](const Touch& touch) { fingerMoved(touch); },
                         .ended =
                             [this](const Touch& touch) {
                                 Stop_Loop_Sound();
                                 if (onFingerUp) onFingerUp(touch);
                             },
                         .cancelled = [](const Touch&) { Stop_Loop_Sound(); }});
}

void SpaToolPanel::Create_MainToolPanel(std::vector<SpaTool> tools, const std::string& plate) {
    tools_ = std::move(tools);
    flights_.resize(tools_.size());
    for (const SpaTool& tool : tools_) {
        const int number = static_cast<int>(buttons_.size()) + 1;
        const std::string picture = numbered(room_.layout.buttonPattern, number);
        const Callback clicked = [this, number] { Main_Button_clicked(number); };
        if (plate.empty()) {
            buttons_.push_back(&list_.addItem(picture, clicked));
        } else {
            Button& stand = *plates_.emplace_back(&list_.addItem(plate, clicked));
            Button& button = *buttons_.emplace_back(&stand.add<Button>(1, picture, clicked));
            button.setPosition(stand.size() / 2)
                .setScale(std::min(1.0F, kOnPlate / std::max(button.size().x, button.size().y)));
        }
        parkingX_.push_back(tool.sprite->position().x);
    }
    MainTool_Button_Desable();
    enable(1);
    // Added last, so that no tool passes over them.
    addMoreAndRateButtons(room_.screen, room_.layout.moreButton, room_.layout.rateButton);
}

void SpaToolPanel::Main_Button_clicked(int tool) {
    playEffect("tap_sound.mp3");
    current_ = tool;
    pulse(plates_.empty() ? button(tool) : *plates_[tool - 1]);
    const SpaTool& picked = tools_[tool - 1];
    if (picked.restPoint) {
        fly(tool,
            sequence(delay(picked.restDelay), moveTo(kFlightSeconds, *picked.restPoint, Ease::BackInOut)));
    }
    if (picked.picked) picked.picked();
}

void SpaToolPanel::fly(int tool, Action flight) {
    // Two flights at once would add up and throw the tool out of the window.
    sprite(tool).stop(flights_[tool - 1]);
    flights_[tool - 1] = sprite(tool).run(std::move(flight));
}

void SpaToolPanel::fingerMoved(const Touch& touch) {
    // The tools, the probe and every step's rule work in the screen's own terms, so that under a banner the
    // tool is drawn under the finger and works where it is drawn.
    const Touch held = inTermsOf(room_.screen, touch);
    room_.probe.setPosition(held.point);
    if (current_ == kNoTool) return;
    const SpaTool& tool = tools_[current_ - 1];
    if (!tool.work) return;
    tool.sprite->stop(flights_[current_ - 1]);
    const Vec2 pushed = carryTo(*tool.sprite, held.point + tool.offset, Keep::Grip);
    room_.probe.setPosition(held.point + tool.probeOffset + pushed);
    tool.work(held);
}

void SpaToolPanel::endStep(float cheerWait) {
    const int tool = dropTool();
    sendHome(tool);
    moveOnFrom(tool, cheerWait);
}

void SpaToolPanel::moveOnFrom(int tool, float cheerWait) {
    celebrate(cheerWait);
    MainTool_Button_Desable();
    if (tool < std::ssize(tools_)) enable(tool + 1);
}

int SpaToolPanel::dropTool() {
    Stop_Loop_Sound();
    return std::exchange(current_, kNoTool);
}

void SpaToolPanel::sendHome(int tool) {
    const Vec2 home{parkingX_[tool - 1], sprite(tool).position().y};
    fly(tool, sequence(delay(0.3), moveTo(kFlightSeconds, home, Ease::BackInOut)));
}

void SpaToolPanel::celebrate(float wait) const {
    room_.screen.after(wait, [this] { Particle(room_.screen); });
}

void SpaToolPanel::MainTool_Button_Desable() {
    for (int tool = 1; tool <= std::ssize(buttons_); ++tool) light(tool, false);
}

void SpaToolPanel::enable(int tool) {
    // The list stays where the child left it: the next button may lie beyond its edge, for a swipe.
    light(tool, true);
}

void SpaToolPanel::light(int tool, bool lit) {
    const int opacity = lit ? kOpaque : kDisabledOpacity;
    button(tool).setEnabled(lit).setOpacity(opacity);
    if (!plates_.empty()) plates_[tool - 1]->setEnabled(lit).setOpacity(opacity);
}

}  // namespace game
