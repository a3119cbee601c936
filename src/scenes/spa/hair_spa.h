#pragma once

#include "scenes/spa/spa_tool_panel.h"

namespace game {

/// Beauty level 1: tangled hair is lathered, rinsed, creamed, rinsed again, dried and wrapped in a towel.
class HairSpa : public Layer {
public:
    HairSpa();
    static std::shared_ptr<Scene> createScene() { return sceneHolding<HairSpa>("HairSpa"); }

private:
    void Create_Character();
    std::vector<SpaTool> createTools();

    void lather();
    void rinseLather();
    void rubInCream();
    void rinseCream();
    void dry(Vec2 finger);
    void wrapInTowel();

    void askToLeave();

    SpaRoom room_;
    SpaToolPanel tools_;
    Sprite *dust_{}, *hair_{}, *wetHair_{}, *cream_{}, *dryer_{};
    Targets bubbles_, drops_;
    TaskId backKeyWait_ = 0;
};

}  // namespace game
