#pragma once

#include "scenes/decoration/decoration_board.h"

namespace game {

/// Beauty level 11: a shoe is chosen and given a pattern or lace, a trim and an ornament.
class Girl_ShoesDecoration : public Layer {
public:
    Girl_ShoesDecoration();
    static std::shared_ptr<Scene> createScene() {
        return sceneHolding<Girl_ShoesDecoration>("Girl_ShoesDecoration");
    }
    /// A tap on what she wears: nothing happens.
    void Char_Item_clicked() { board_->Char_Item_clicked(); }

private:
    Layer& Create_Character();
    DecorationTable table();
    void takeOffWhatClashesWith(int category);

    std::optional<DecorationBoard> board_;
};

}  // namespace game
