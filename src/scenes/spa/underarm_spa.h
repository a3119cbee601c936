#pragma once

#include "common/reveal_painting.h"
#include "scenes/spa/spa_tool_panel.h"

namespace game {

/// Beauty level 3: both arms are sprayed, trimmed, washed and dried, then painted with turmeric and wiped.
class UnderArms : public Layer {
public:
    UnderArms();

private:
    void Create_Character();
    std::vector<SpaTool> createTools();

    void spray();
    void trim();
    void lather();
    void rinse();
    void dry();
    void removePimples();
    void setMask();
    void paintTurmeric(const Touch& touch);
    void wipeOffTurmeric();

    SpaRoom room_;
    SpaToolPanel tools_;
    RevealPainting painting_;
    Sprite *heroine_{}, *dirt_{}, *turmeric_{}, *turmericBrush_{};
    Targets smells_, hairs_, bubbles_, drops_, pimples_, markers_;
};

}  // namespace game
