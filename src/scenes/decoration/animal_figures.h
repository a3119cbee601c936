#pragma once

#include <optional>

#include "common/design_space.h"

namespace game {

/// Where the pictures of one animal stand in its dress-up. Offsets count from the middle of the stage. The
/// pictures are cut about these very points, in assets/scenes/decoration/animals/animal_dress_up.bake.
struct AnimalFigure {
    const char* analyticsName;  ///< Null for a number that is no animal's.
    Vec2 stagePosition;
    std::array<Vec2, 7> parts;  ///< Body, head, shut eyes, then ears, limbs and tail.
    std::array<int, 7> partZ;
    std::array<Vec2, 5> slots;  ///< Outfit, bow or flower, glasses, hat, neckwear.
    std::optional<Vec2> extraLayer;
};

/// Animals are numbered as in `Char_No`.
const AnimalFigure& figureOf(int animal);

}  // namespace game
