#pragma once

#include "scenes/decoration/decoration_board.h"

namespace game {

/// Beauty level 9: the heroine tries on gowns, bags, necklaces and shoes.
class DresssUp : public Layer {
public:
    DresssUp();

private:
    Layer& Create_Character();

    DecorationBoard board_;
};

}  // namespace game
