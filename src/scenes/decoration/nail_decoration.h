#pragma once

#include "scenes/decoration/decoration_board.h"

namespace game {

/// Beauty level 8: five nails are cut, filed and buffed, and then painted and given stickers. The three
/// care tools and the three categories share one row of buttons, numbered 1 to 6.
class NailDecoration : public Layer {
public:
    NailDecoration();
    static std::shared_ptr<Scene> createScene() { return sceneHolding<NailDecoration>("NailDecoration"); }

private:
    struct CareStep {
        Sprite* tool{};
        std::vector<Sprite*> untreated;  ///< The step is done when none is left.
        TaskId flight = 0;
    };

    void Create_Character();
    void createTools();
    DecorationTable table();
    CareStep& step(int tool) { return steps_[tool - 1]; }

    void enableOnly(int first, int last);
    void fly(int tool, Action flight);
    void fingerMoved(Vec2 finger);
    // Each returns whether this move has finished the nail.
    bool cut(Sprite& tip);
    bool smooth(Sprite& roughness);
    void endStep(int tool);

    void takeOffWhatLayBefore(int category);

    Layer& stage_;
    Sprite *bareNails_{}, *probe_{};
    std::array<CareStep, 3> steps_;
    std::optional<DecorationBoard> board_;
};

}  // namespace game
