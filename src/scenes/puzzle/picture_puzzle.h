#pragma once

#include "app/screen.h"
#include "scenes/puzzle/drag_board.h"

namespace game {

/// Beauty level 12: one of four jigsaws is put together. The choice of jigsaw is kept between visits.
class Puzzle_View : public Layer {
public:
    Puzzle_View();
    static std::shared_ptr<Scene> createScene() { return sceneHolding<Puzzle_View>("Puzzle_View"); }

private:
    void Create_View();
    void finish();

    DragBoard board_;
    Sprite* fullPicture_{};
};

}  // namespace game
