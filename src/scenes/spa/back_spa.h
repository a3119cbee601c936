#pragma once

#include "scenes/spa/body_care.h"

namespace game {

/// Beauty level 2: a back is washed, dried, waxed and freed of pimples, and its warm stones are put away.
class BackSpa : public Layer {
public:
    BackSpa();
    static std::shared_ptr<Scene> createScene() { return sceneHolding<BackSpa>("BackSpa"); }

private:
    void Create_Character();
    std::vector<SpaTool> createTools();

    void applyWax();
    void showStones();
    void tapStone(Vec2 point);
    void carryTrayAway();

    SpaRoom room_;
    SpaToolPanel tools_;
    BodyWash wash_;
    Pimples pimples_;
    Sprite *dust_{}, *stripe_{}, *waxStrip_{}, *tray_{};
    Targets stones_;
};

}  // namespace game
