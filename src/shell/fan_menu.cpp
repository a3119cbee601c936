/*
 * Keeps a row of buttons stacked on one point and spreads or folds them with relative moves.
 * Presses are passed on to the owner by tag.
 */
#include "shell/fan_menu.h"

namespace game {
namespace {

constexpr Vec2 kStack{100, 100};
constexpr float kSpacing = 120;

Vec2 unitStep(PanelDirection direction) {
    switch (direction) {
        case PanelDirection::Down: return {0, -1};
        case PanelDirection::Up: return {0, 1};
        case PanelDirection::Right: return {1, 0};
        case PanelDirection::Left: return {-1, 0};
    }
    // A value outside the enumeration gives no movement.
    return {};
}

}  // namespace

// Needs at least one picture, as the first button is touched unconditionally below.
FanMenu::FanMenu(Layer& panel, const std::vector<std::string>& pictures,
                 const std::function<void(int)>& pressed)
    : panel_(panel) {
    for (const std::string& picture : pictures) {
        const int tag = static_cast<int>(buttons_.size()) + 1;
        buttons_.push_back(&addButton(panel, picture, kStack, kButtonZ, [pressed, tag] { pressed(tag); }));
    }
    buttons_.front()->setZOrder(kButtonZ);
}

void FanMenu::toggle(PanelDirection direction) {
    open_ = !open_;
    // Folding reverses the spread, so it must be given the same direction. The third button
    // travels 240 in 0.9 seconds; the first has place 0 and stays.
    const Vec2 step = unitStep(direction) * (open_ ? kSpacing : -kSpacing);
    float place = 0;
    for (Button* button : buttons_) {
        // Relative moves add up, so folding in the middle of a spread still ends on the stack.
        button->run(moveBy(0.5F + 0.2F * place, step * place, Ease::BackOut));
        ++place;
    }
}

// The buttons stay disabled until `wakeUp` enables them.
void FanMenu::restForASecond(Callback wakeUp) {
    setEnabled(false);
    panel_.stop(wakeUp_);
    wakeUp_ = panel_.after(1, std::move(wakeUp));
}

void FanMenu::setEnabled(bool enabled) {
    for (Button* button : buttons_) button->setEnabled(enabled);
}

std::string musicPicture() {
    return isMusicOn() ? "Sound-On.png" : "Sound-Off.png";
}

void toggleMusic(Button& button) {
    // Stored first, because the picture is chosen from the stored switch.
    save(key::kMusicOn, !isMusicOn());
    button.setPicture(musicPicture());
    applyMusicSwitch();
    if (isMusicOn()) playEffect("tap_sound.mp3");
}

}  // namespace game
