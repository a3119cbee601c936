#pragma once

#include "scenes/decoration/decoration_board.h"

namespace game {

/// Beauty level 7: make-up, a hairstyle, a top and jewellery are chosen for the heroine's portrait.
class MakeUp : public Layer {
public:
    MakeUp();
    static std::shared_ptr<Scene> createScene() { return sceneHolding<MakeUp>("MakeUp"); }
    /// A tap on what she wears: nothing happens.
    void Char_Item_clicked() { board_.Char_Item_clicked(); }

private:
    Layer& Create_Character();

    DecorationBoard board_;
};

}  // namespace game
