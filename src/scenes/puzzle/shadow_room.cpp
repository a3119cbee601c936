/*
 * Puts one fixed set of objects on a drag board, each with a shadow that marks its place, and
 * leaves the dragging to the board. No snap callback is given; only the last snap is heard, and it
 * starts the ending with this room's settings panel.
 */
#include "scenes/puzzle/shadow_room.h"

#include "common/screen_setup.h"
#include "scenes/puzzle/ending.h"

namespace game {
namespace {

constexpr std::array<DragBoard::Places, 8> kObjects{{
    {{375.6, 256.9}, {51.5, 151.6}},   // Toy train
    {{710.4, 304.7}, {141.4, 147.6}},  // Teddy bear
    {{697.2, 583.2}, {233.2, 146.6}},  // Lamp
    {{110.4, 434.5}, {332.1, 144.6}},  // Rocking horse
    {{561.6, 425.5}, {439.9, 137.6}},  // Chair
    {{514.8, 695.9}, {530.8, 143.6}},  // Cuckoo clock
    {{524.4, 594}, {628.6, 142.6}},    // Teapot
    {{664.8, 859}, {717.5, 136.6}},    // Hanging plant
}};

}  // namespace

Room_Shadow_View::Room_Shadow_View()
    : board_(*this, {}, [this] { completeAfterASecond(*this, Setting_Room_Shadow_View); }) {
    addPlayPanel(*this, Setting_Room_Shadow_View, {0, 850}, 1000);
    setUpScreen(*this, "GlimmerwoodiaRoom_Puzzle_bg.jpg");
    addSprite(*this, "GlimmerwoodiaMakeUp_MainPanel.png", {kCentre.x, 80});

    int object = 0;
    for (const auto& places : kObjects) {
        // Raised before use, so the first row of kObjects gets part 1 and shadow 1. The rows have
        // to keep the order of the numbered pictures.
        ++object;
        board_.addPiece(numbered("GlimmerwoodiaRoom_Puzzle_Part_%d.png", object), places,
                        numbered("GlimmerwoodiaRoom_Puzzle_shadow_%d.png", object));
    }
    addMoreAndRateButtons(*this, {60, 800}, {60, 690}, kAboveTheVeilZ);
    AdmobHelper::SET_GAME_SCREEN_NAME("Glimmerwoodia_Room_Shadow_View");
}

}  // namespace game
