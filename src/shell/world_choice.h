#pragma once

#include "common/screen_setup.h"

namespace game {

/// The choice between the animal world, above, and the beauty world, below.
class Main_Level_Screen : public Layer {
public:
    Main_Level_Screen();
    static std::shared_ptr<Scene> createScene() {
        return sceneHolding<Main_Level_Screen>("Main_Level_Screen");
    }

private:
    void enterWorld(int world, const Sprite& picture);
    void home_clicked();
    /// Leaves the store its mark, on the first frame.
    void lockopen();
    /// The cheer at the world that was tapped.
    void partice(Vec2 point);
};

}  // namespace game
