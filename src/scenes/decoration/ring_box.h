#pragma once

#include "scenes/decoration/decoration_board.h"

namespace game {

/// Ring stage 4: the finished ring stands in a box, which gets a ribbon, a topper and a print.
class Girl_RingBoxDecoration : public Layer {
public:
    Girl_RingBoxDecoration();
    static std::shared_ptr<Scene> createScene() {
        return sceneHolding<Girl_RingBoxDecoration>("Girl_RingBoxDecoration");
    }
    /// A tap on the box or on what is put on it: nothing happens.
    void Char_Item_clicked() { board_->Char_Item_clicked(); }

private:
    /// The stage, with the finished ring on it.
    Layer& Create_Character();
    DecorationTable table();
    void changeBox(int box);

    std::optional<DecorationBoard> board_;
    int box_;  ///< The one that is showing; a print is cut to fit it.
};

}  // namespace game
