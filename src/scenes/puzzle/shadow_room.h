#pragma once

#include "scenes/puzzle/drag_board.h"

namespace game {

/// Beauty level 14: eight things are dragged onto their shadows in a playroom.
class Room_Shadow_View : public Layer {
public:
    Room_Shadow_View();
    static std::shared_ptr<Room_Shadow_View> create() { return std::make_shared<Room_Shadow_View>(); }

private:
    DragBoard board_;
};

}  // namespace game
