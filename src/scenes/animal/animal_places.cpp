/*
 * Keeps the fixed layout of each animal in three tables and hands out single rows by animal
 * number. The tables share one order, and a row's index is the animal's number less one. A number
 * that is no animal's gets the first row instead, or for the first table a copy of it without name
 * and cry. All of it is constant and lasts as long as the program, so callers may hold on to the
 * references.
 */
#include "scenes/animal/animal_places.h"

namespace game {
namespace {

// The order of rows must match the two tables below: the tiger is third here, so animal 3 finds
// its wounds and close-ups in their third rows. A row left out would still compile and leave an
// empty one at the end.
constexpr std::array<AnimalPlaces, kAnimals> kPlaces{{
    {.analyticsName = "Monkey",
     .cry = "Monkey_Animal.mp3",
     .closedEyes = {-31, 207},
     .insects = {{{-35, 230}, {-112, -26}, {15, -27}, {36, 104}, {105, 2}}},
     .drops = {{{-41, 337}, {-32, 207}, {-93, 103}, {38, 90}, {-35, 10}, {63, -26}}}},
    {.analyticsName = "Elephant",
     .cry = "Elephant_Animal.mp3",
     .closedEyes = {123, 219},
     .insects = {{{127, 182}, {-7, 132}, {58, 4}, {-119, -13}, {117, 34}}},
     .drops = {{{102, 298}, {44, 151}, {-118, 70}, {-44, 208}, {0, 70}, {144, 158}}}},
    {.analyticsName = "Tiger",
     .cry = "Tiger_Animal.mp3",
     .closedEyes = {-56, 220},
     .insects = {{{-61, 211}, {-81, -17}, {-13, 52}, {31, 91}, {88, -56}}},
     .drops = {{{-52, 285}, {94, 270}, {-62, 208}, {-25, 67}, {76, 6}, {-91, -25}}}},
    {.analyticsName = "Panda",
     .cry = "Panda_Animal.mp3",
     .closedEyes = {1, 228},
     .insects = {{{2, 266}, {-104, 78}, {20, 103}, {66, 27}, {-27, -55}}},
     .drops = {{{-44, 314}, {12, 211}, {-62, 125}, {-25, 67}, {76, 6}, {-91, -25}}}},
    {.analyticsName = "Girraf",
     .cry = "Girrafe_Animal.mp3",
     .closedEyes = {-52, 304},
     .insects = {{{-67, 254}, {1, 249}, {-13, 96}, {27, 2}, {21, 274}}},
     .drops = {{{-37, 364}, {-70, 271}, {-11, 151}, {-13, 85}, {-7, 7}, {72, 19}}}},
    {.analyticsName = "Hippo",
     .cry = "Hippo_Animal.mp3",
     .closedEyes = {-41, 180},
     .insects = {{{-52, 199}, {-115, 75}, {42, 84}, {-101, -44}, {0, -58}}},
     .drops = {{{-34, 247}, {-119, 111}, {96, 127}, {-69, 14}, {0, -52}, {128, 32}}}},
}};

// Fields that a row leaves out take the defaults of the struct: a scale of 1 and a second break at
// {90, -3}. The last two rows halve the body wound, and the fifth alone moves the second break to
// {91, -9}.
constexpr std::array<Ailments, kAnimals> kAilments{{
    {.cryingEyes = {-29, 200},
     .specks = {{{-113, 302}, {58, 302}, {-30, 95}, {-104, -34}, {77, -19}, {43, 62}}},
     .bodyWound = {-115, 13},
     .headWound = {26, 332},
     .firstBreak = {-110, 93}},
    {.cryingEyes = {122, 210},
     .specks = {{{-37, 242}, {144, 282}, {61, 127}, {-118, 88}, {147, 109}, {-14, 15}}},
     .bodyWound = {114, 33},
     .headWound = {40, 294},
     .firstBreak = {51, 7}},
    {.cryingEyes = {-55, 213},
     .specks = {{{-151, 294}, {112, 316}, {-56, 208}, {-67, 72}, {49, 37}, {122, -28}}},
     .bodyWound = {174, 87},
     .headWound = {15, 316},
     .firstBreak = {-83, 21}},
    {.cryingEyes = {0, 230},
     .specks = {{{-91, 294}, {73, 336}, {76, 115}, {-81, 94}, {-13, -23}, {122, -40}}},
     .bodyWound = {-75, 85},
     .headWound = {15, 316},
     .firstBreak = {-109, 129}},
    {.cryingEyes = {-50, 292},
     .specks = {{{-33, 348}, {1, 206}, {19, 94}, {-16, 19}, {141, 37}, {66, 30}}},
     .bodyWound = {34, -82},
     .bodyWoundScale = 0.5,
     .headWound = {-14, 366},
     .firstBreak = {-7, 182},
     .secondBreak = {91, -9}},
    {.cryingEyes = {-40, 171},
     .specks = {{{-37, 249}, {-94, 92}, {76, 128}, {-98, -15}, {18, -14}, {133, 13}}},
     .bodyWound = {0, -32},
     .bodyWoundScale = 0.5,
     .headWound = {-3, 254},
     .firstBreak = {-113, 19}},
}};

// These go in by position, and as all are of one type, two that are swapped would still compile.
// In the first row {26, 4} is the body, {0, -25} the head, {-76, 28} the head wound and {-22, 68}
// the break mark.
constexpr std::array<CloseUpPlaces, kAnimals> kCloseUps{{
    {{26, 4}, {9, 67}, {0, 84}, {0, -25}, {-76, 28}, {-7, -2}, {-22, 68}},
    {{26, 4}, {21, 26}, {30, 27}, {-4, 2}, {62, -65}, {-1, 22}, {-103, 48}},
    {{-71, 13}, {-39, 63}, {-41, 48}, {-4, -2}, {-41, 14}, {3, 7}, {52, 51}},
    {{0, 13}, {-39, 53}, {0, 26}, {-4, -2}, {-75, -6}, {3, 7}, {-92, 75}},
    {{0, 13}, {-7, -56}, {-3, -68}, {-4, -2}, {-53, 56}, {3, 7}, {-10, 60}},
    {{0, 13}, {-15, -70}, {-5, -87}, {-4, -2}, {-31, -49}, {3, 7}, {-51, 60}},
}};

/// A number that is no animal's keeps everything where it is first laid, which is where the first animal
/// has it.
template <class Entry>
const Entry& entryOf(const std::array<Entry, kAnimals>& table, int animal) {
    // The check has to come before the subtraction: animal 4 reads index 3, but 0 would read
    // before the start of the table.
    return isAnimal(animal) ? table[animal - 1] : table.front();
}

/// Such a number also has no name to report and no cry.
constexpr AnimalPlaces kNoAnimal = [] {
    // A copy, so that clearing the two pointers leaves the first animal's own row as it is.
    AnimalPlaces places = kPlaces.front();
    places.analyticsName = places.cry = nullptr;
    return places;
}();

}  // namespace

const AnimalPlaces& placesOf(int animal) {
    // This does not go through `entryOf`, which would report the first animal's name for a number
    // that is no animal's.
    return isAnimal(animal) ? kPlaces[animal - 1] : kNoAnimal;
}

const Ailments& ailmentsOf(int animal) {
    // The shared fallback will do here, as a row holds only places and a scale and no name to
    // hide.
    return entryOf(kAilments, animal);
}

const CloseUpPlaces& closeUpsOf(int animal) {
    return entryOf(kCloseUps, animal);
}

}  // namespace game
