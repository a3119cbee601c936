#pragma once

#include "common/reveal_painting.h"
#include "scenes/spa/body_care.h"

namespace game {

/// Beauty level 5: a foot is washed, its nails are cleaned and cut, and it is bathed. After that the nails
/// can be painted again and again, so this spa has no ending.
class FeetSpa : public Layer {
public:
    FeetSpa();
    static std::shared_ptr<Scene> createScene() { return sceneHolding<FeetSpa>("FeetSpa"); }

private:
    void Create_Character();
    std::vector<SpaTool> createTools();
    SpaTool createPolish(int colour);

    void pickRemover();
    void removePolish(const Touch& touch);
    void cutNails();
    void pour();
    void offerColours();
    void pickColour(int colour);
    void paint(const Touch& touch);

    /// Keeps the nails' present look on top, and puts `newLook` underneath to be uncovered.
    void setMask(const std::string& newLook);
    /// Returns true, with the new look showing whole, once the probe has been all over the nails.
    bool uncover(const Touch& touch, Vec2 brushOffset, float brushScale);
    bool isProbeOnANail() const;
    void switchColourButtons(bool on, float fadeSeconds);

    SpaRoom room_;
    SpaToolPanel tools_;
    BodyWash wash_;
    RevealPainting painting_;
    Sprite *tub_{}, *dirt_{}, *nails_{}, *clearWater_{}, *scentedWater_{}, *cutter_{}, *bottle_{},
        *pourDrop_{};
    std::vector<Sprite*> oldPolish_, brushes_;
    Targets longNails_, markers_;
    TaskId colourOffer_ = 0;
    bool painted_ = false;  ///< Whether the colour in hand has touched a nail.
};

}  // namespace game
