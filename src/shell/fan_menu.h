#pragma once

#include "common/screen_setup.h"

namespace game {

/// The workings of both menu panels: buttons stacked on one spot that fan out in a line, and that all
/// rest for a second after any of them is pressed.
class FanMenu {
public:
    /// The first picture is the button that stays put, on top of the stack. `pressed` gets a button's tag,
    /// which counts from 1.
    FanMenu(Layer& panel, const std::vector<std::string>& pictures, const std::function<void(int)>& pressed);

    Button& button(int tag) const { return *buttons_[tag - 1]; }
    bool isOpen() const { return open_; }

    void toggle(PanelDirection direction);
    /// Disables every button and calls `wakeUp` a second later, a second after the last press if there are
    /// several.
    void restForASecond(Callback wakeUp);
    void setEnabled(bool enabled);

private:
    Layer& panel_;
    std::vector<Button*> buttons_;
    bool open_ = false;
    TaskId wakeUp_ = 0;
};

/// The music button's picture for the stored switch.
std::string musicPicture();
/// Flips the music switch, stores it and shows it on the button.
void toggleMusic(Button& button);

}  // namespace game
