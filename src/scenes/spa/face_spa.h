#pragma once

#include "common/reveal_painting.h"
#include "scenes/spa/eye_plates.h"
#include "scenes/spa/spa_tool_panel.h"

namespace game {

/// Beauty level 6: thirteen steps, from a smudged face by way of a mask and eye plates to a glowing one.
/// face_spa.cpp builds the scene; the steps are in face_spa_steps.cpp.
class FaceSpa : public Layer {
public:
    FaceSpa();
    static std::shared_ptr<Scene> createScene() { return sceneHolding<FaceSpa>("FaceSpa"); }

private:
    void Create_Character();
    void addTargets();
    std::vector<SpaTool> createTools();

    void lather();
    void brushOffLather();
    void wipeOffDirt();
    void steam();
    void dabPimples();
    void removePimples();
    void setMask();
    void paintMask(const Touch& touch);
    void choosePlates(Vec2 finger);
    void rinseMask(Vec2 finger);
    void creamCheeks(Vec2 finger);
    void pluckBrows();
    void dabOnCream();
    void rubInCream();

    SpaRoom room_;
    SpaToolPanel tools_;
    RevealPainting painting_;
    EyePlates plates_;
    Sprite *heroine_{}, *hair_{}, *dirt_{}, *mask_{}, *shower_{}, *cheekCream_{};
    Targets bubbles_, steamDrops_, pimples_, markers_, cheeks_, strayHairs_;
    std::vector<Sprite*> creamDabs_;  ///< One on each bubble's spot.
};

}  // namespace game
