#pragma once

#include "app/prelude.h"
#include "app/screen.h"

namespace game {

/// Beauty level 15. A strip of five pages offers cakes, creams, toppings, clip-arts and toys, and the plate
/// holds the last one tapped of each kind.
class CakeDecoration : public Layer {
public:
    CakeDecoration();
    static std::shared_ptr<Scene> createScene() { return sceneHolding<CakeDecoration>("CakeDecoration"); }

private:
    /// The pages of the strip, which is also the order in which things lie on the plate.
    enum Kind { Cake, Cream, Topping, ClipArt, Toy, Kinds };

    void layTable();
    void fillStrip();
    void Next_clicked();
    void Previous_clicked();
    void turnTo(int page);
    /// Where a finger goes down, as the window has it.
    void touched(Vec2 windowPoint);
    void putOn(Kind kind, int item);
    /// Without its ending, so that it serves for both the strip and the plate.
    std::string pictureOf(Kind kind, int item) const;

    Node* strip_ = nullptr;
    std::array<std::vector<Sprite*>, Kinds> choices_;
    std::array<Sprite*, Kinds> onPlate_{};
    Button* next_ = nullptr;
    Button* previous_ = nullptr;
    int page_ = Cake;
    int cake_ = 0;  ///< 0 while the plate has none.
};

}  // namespace game
