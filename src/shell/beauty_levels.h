#pragma once

#include "common/screen_setup.h"

namespace game {

/// The beauty world's sixteen levels, on a page that scrolls. None of them is ever locked.
class LevelScreen : public Layer {
public:
    LevelScreen();
    static std::shared_ptr<Scene> createScene() { return sceneHolding<LevelScreen>("LevelScreen"); }

private:
    Node& addPage();
    void SideItemUse(int level);
    void Home_clicked();
    void MoreGame_clicked();

    std::array<Button*, 16> tiles_{};
};

}  // namespace game
