#pragma once

#include "shell/shell_buttons.h"

namespace game {

/// The animal world's level choice: a strip of six pages, each an animal with its three levels. The arrows
/// keep `Char_No` on the animal of the page in view.
class Level_Screen : public Layer {
public:
    Level_Screen();
    static std::shared_ptr<Scene> createScene() { return sceneHolding<Level_Screen>("Level_Screen"); }

private:
    void addPage(int animal);
    void next_clicked() { turnPage(1); }
    void previous_clicked() { turnPage(-1); }
    void home_clicked() { goHome(kWipe); }
    void turnPage(int pages);
    /// Slides the strip to a page, counted from 0.
    void turnTo(int page);
    void showArrows();
    void openLevelAt(Vec2 point);

    Layer& strip_;
    Button& next_;
    Button& previous_;
    int page_ = 0;
    std::array<std::array<Sprite*, kAnimalLevels>, kAnimals> levels_{};
};

}  // namespace game
