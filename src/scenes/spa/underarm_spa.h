#pragma once

#include "common/reveal_painting.h"
#include "scenes/spa/body_care.h"

namespace game {

/// Beauty level 3: both arms are sprayed, trimmed, washed and dried, then painted with turmeric and wiped.
class UnderArms : public Layer {
public:
    UnderArms();
    static std::shared_ptr<Scene> createScene() { return sceneHolding<UnderArms>("UnderArms"); }

private:
    void Create_Character();
    std::vector<SpaTool> createTools();

    void spray();
    void trim();
    void setMask();
    void paintTurmeric(const Touch& touch);
    void wipeOffTurmeric();

    SpaRoom room_;
    SpaToolPanel tools_;
    BodyWash wash_;
    Pimples pimples_;
    RevealPainting painting_;
    Sprite *heroine_{}, *dirt_{}, *turmeric_{}, *turmericBrush_{};
    Targets smells_, hairs_, markers_;
};

}  // namespace game
