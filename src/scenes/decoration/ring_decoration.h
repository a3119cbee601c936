#pragma once

#include "scenes/decoration/decoration_board.h"

namespace game {

/// Ring stage 3: the ring gets its large stone, its small stones and its metal. Any three changes open the
/// next stage.
class Girl_RingDecoration : public Layer {
public:
    Girl_RingDecoration();
    static std::shared_ptr<Scene> createScene() {
        return sceneHolding<Girl_RingDecoration>("Girl_RingDecoration");
    }
    /// A tap on what is set on the ring: nothing happens.
    void Char_Item_clicked() { board_->Char_Item_clicked(); }

private:
    Layer& Create_Character();
    DecorationTable table();
    void remember(int category, int item);

    std::optional<DecorationBoard> board_;
    int changes_ = 0;
};

}  // namespace game
