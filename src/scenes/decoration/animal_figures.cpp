/*
 * Keeps the dress-up layouts in a compile-time table and finds one by the animal's number. The
 * reference returned is to constant static data, so a caller may hold on to it. For an unknown
 * number it gets a usable layout whose analyticsName is null.
 */
#include "scenes/decoration/animal_figures.h"

#include "app/globals.h"

namespace game {
namespace {

// The order is the numbering: the tiger stands third and answers to 3. An entry's parts and partZ
// run in step, so the monkey's head, its second part, is at (-16, 206) with z-order 9. Where
// extraLayer is left out, it is empty.
constexpr std::array<AnimalFigure, kAnimals> kFigures{{
    {.analyticsName = "Critter_Haven_Monkey_DressUp",
     .stagePosition = {0, 0},
     .parts = {{{0, -147}, {-16, 206}, {-23, 133}, {-225, 132}, {189, 135}, {-22, -163}, {212, -83}}},
     .partZ = {2, 9, 10, 0, 0, 10, 1},
     .slots = {{{3, -122}, {-9, 304}, {-23, 115}, {-41, 334}, {-22, -3}}},
     .extraLayer = Vec2{-23, -140}},
    {.analyticsName = "Critter_Haven_Elephant_DressUp",
     .stagePosition = {0, 0},
     .parts = {{{-1, -148}, {114, 38}, {196, 147}, {6, -208}, {189, 135}, {-22, -163}, {212, -83}}},
     .partZ = {2, 9, 10, 0, 0, 10, 1},
     .slots = {{{4, -103}, {256, 270}, {202, 93}, {165, 357}, {99, -8}}}},
    {.analyticsName = "Critter_Haven_Tiger_DressUp",
     .stagePosition = {110, 0},
     .parts = {{{-1, -152}, {-128, 121}, {-154, 93}, {6, -208}, {189, 135}, {-22, -163}, {212, -83}}},
     .partZ = {2, 9, 10, 0, 0, 10, 1},
     .slots = {{{-37, -159}, {-51, 219}, {-147, 75}, {-107, 256}, {-152, -64}}}},
    {.analyticsName = "Critter_Haven_Panda_DressUp",
     .stagePosition = {0, 0},
     .parts = {{{-1, -152}, {-25, 172}, {-5, 183}, {0, -105}, {75, -292}, {26, -110}, {40, -109}}},
     .partZ = {2, 9, 10, 10, 10, 0, 1},
     .slots = {{{25, -161}, {36, 286}, {-8, 109}, {-7, 358}, {-16, -28}}},
     .extraLayer = Vec2{-5, -88}},
    {.analyticsName = "Critter_Haven_Girraf_DressUp",
     .stagePosition = {80, 130},
     .parts = {{{-1, -149}, {-91, 196}, {-106, 171}, {-208, 219}, {54, 188}, {133, -221}, {212, -83}}},
     .partZ = {2, 9, 10, 0, 0, 10, 1},
     .slots = {{{-11, -248}, {-80, 254}, {-119, 145}, {-70, 344}, {-64, -68}}}},
    {.analyticsName = "Critter_Haven_Hippo_DressUp",
     .stagePosition = {20, 100},
     .parts = {{{4, -151}, {-47, 94}, {-61, 36}, {-86, 8}, {268, -141}, {133, -221}, {212, -83}}},
     .partZ = {2, 9, 10, 100, 0, 0, 1},
     .slots = {{{6, -129}, {3, 134}, {-57, 27}, {-57, 193}, {-45, -172}}}},
}};

/// A number that is no animal's is laid out as the monkey is, and has no name to report.
constexpr AnimalFigure kNoAnimal = [] {
    // A copy, so clearing the name leaves the monkey's own entry alone.
    AnimalFigure figure = kFigures.front();
    figure.analyticsName = nullptr;
    return figure;
}();

}  // namespace

const AnimalFigure& figureOf(int animal) {
    // The check comes before the index: 4 finds the panda at [3], while 0 would reach for [-1].
    return isAnimal(animal) ? kFigures[animal - 1] : kNoAnimal;
}

}  // namespace game
