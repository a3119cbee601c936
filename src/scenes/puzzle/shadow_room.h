#pragma once

#include "app/screen.h"
#include "scenes/puzzle/drag_board.h"

namespace game {

/// Beauty level 14: eight things are dragged onto their shadows in a playroom.
class Room_Shadow_View : public Layer {
public:
    Room_Shadow_View();
    static std::shared_ptr<Scene> createScene() { return sceneHolding<Room_Shadow_View>("Room_Shadow_View"); }

private:
    DragBoard board_;
};

}  // namespace game
