#pragma once

// Where things lie on each animal. Every place is an offset from the middle of the window.

#include "app/globals.h"
#include "app/prelude.h"

namespace game {

inline constexpr size_t kInsects = 5;
inline constexpr size_t kDrops = 6;
inline constexpr size_t kSpecks = 6;

/// What the surgery and the spa both need to know of an animal.
struct AnimalPlaces {
    const char* analyticsName;  ///< Null for a number that is no animal's, as is the cry.
    const char* cry;
    Vec2 closedEyes;
    std::array<Vec2, kInsects> insects;
    std::array<Vec2, kDrops> drops;
};

/// What is wrong with an animal when it comes to the surgery.
struct Ailments {
    Vec2 cryingEyes;
    std::array<Vec2, kSpecks> specks;
    Vec2 bodyWound;
    float bodyWoundScale = 1;
    Vec2 headWound;
    Vec2 firstBreak;
    Vec2 secondBreak{90, -3};
};

/// The members of the surgery's three zoom layers, each within its layer.
struct CloseUpPlaces {
    Vec2 body, bodyWound, bandage;
    Vec2 head, headWound;
    Vec2 bone, breakMark;
};

/// The points that a painting tool has to visit.
using Coverage = std::array<Vec2, 85>;

// Animals count from 1, as `Char_No` does. Any other number gets the places that the first animal has, and
// the coverage is then all in the middle of the window.
const AnimalPlaces& placesOf(int animal);
const Ailments& ailmentsOf(int animal);
const CloseUpPlaces& closeUpsOf(int animal);
const Coverage& coverageOf(int animal);

}  // namespace game
