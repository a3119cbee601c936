#pragma once

#include "scenes/decoration/decoration_board.h"

namespace game {

/// A chain, beads, a pendant and accents are hung on a bust, in the shape of the chosen design.
class Girl_NecklessDesign : public Layer {
public:
    Girl_NecklessDesign();
    static std::shared_ptr<Scene> createScene() {
        return sceneHolding<Girl_NecklessDesign>("Girl_NecklessDesign");
    }
    /// A tap on what hangs on the bust: nothing happens.
    void Char_Item_clicked() { board_->Char_Item_clicked(); }

private:
    Layer& Create_Character();

    std::optional<DecorationBoard> board_;
};

}  // namespace game
