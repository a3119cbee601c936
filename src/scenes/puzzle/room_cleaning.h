#pragma once

#include "app/prelude.h"
#include "app/screen.h"

namespace game {

/// Beauty level 13: clothes go into the basket, then cobwebs are dusted away, then dirt is mopped up.
class Room_Cleaning : public Layer {
public:
    Room_Cleaning();
    static std::shared_ptr<Scene> createScene() { return sceneHolding<Room_Cleaning>("Room_Cleaning"); }

private:
    /// There are this many clothes, cobwebs and dirt spots.
    static constexpr size_t kEach = 4;

    struct Cloth {
        Sprite *onFloor, *inBasket, *hintHand;
    };

    /// A tool and the marks that it rubs away.
    struct Chore {
        std::array<Sprite*, kEach> marks{};
        Sprite* tool{};
        TaskId arrival = 0;
        bool isActive = false;
    };

    void createMess();
    void createBasket();
    void DirtyCloth_Hint();

    void pickUp(Vec2 finger);
    void carryCloth(Vec2 finger);
    void dust(Vec2 finger);
    void mop(Vec2 finger);

    static void begin(Chore& chore);
    static bool holdTool(Chore& chore, Vec2 finger, Vec2 offset = {});
    bool rubMarks(Chore& chore, const Node& reach);

    std::array<Cloth, kEach> clothes_{};
    Cloth* carried_ = nullptr;
    size_t clothesInBasket_ = 0;
    Chore cobwebs_, dirt_;
    Layer& basket_;
    Sprite *dropTarget_{}, *probe_{};
};

}  // namespace game
