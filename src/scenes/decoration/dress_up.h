#pragma once

#include "scenes/decoration/decoration_board.h"

namespace game {

/// Beauty level 9: the heroine tries on gowns, bags, necklaces and shoes.
class DresssUp : public Layer {
public:
    DresssUp();
    static std::shared_ptr<Scene> createScene() { return sceneHolding<DresssUp>("DresssUp"); }
    /// A tap on what she wears: nothing happens.
    void Char_Item_clicked() { board_.Char_Item_clicked(); }

private:
    Layer& Create_Character();

    DecorationBoard board_;
};

}  // namespace game
