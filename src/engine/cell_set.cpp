/*
 * Holds the chosen cells as one bit mask per row, so joining or subtracting sets costs one
 * operation a row. `touching` turns a box into masks, and `appendBoxes` turns masks back into
 * boxes. Bit 0 is the leftmost column and row 0 the lowest.
 */
#include "engine/cell_set.h"

#include <bit>

namespace engine {
namespace {

// `count` must stay below 32 for the shift to be defined; a row has 24 columns.
uint32_t bits(int first, int count) {
    return ((1U << count) - 1) << first;
}

}  // namespace

CellSet CellSet::touching(const Rect& box) {
    // Low edges round down and high edges up: 30 to 64 takes cells 0 and 1, but not cell 2, which
    // begins at 64.
    const auto first = [](float low) { return static_cast<int>(low / kSide); };
    const auto end = [](float high) { return static_cast<int>(std::ceil(high / kSide)); };
    CellSet cells;
    for (int row = first(box.bottom); row < end(box.top); ++row) {
        cells.rows_[row] = bits(first(box.left), end(box.right) - first(box.left));
    }
    return cells;
}

CellSet CellSet::without(const CellSet& other) const {
    CellSet rest = *this;
    for (int row = 0; row < kRows; ++row) rest.rows_[row] &= ~other.rows_[row];
    return rest;
}

CellSet CellSet::with(const CellSet& other) const {
    CellSet both = *this;
    for (int row = 0; row < kRows; ++row) both.rows_[row] |= other.rows_[row];
    return both;
}

Rect CellSet::boxOf(int column, int row, int columns, int rows) {
    const auto edge = [](int cells) { return static_cast<float>(cells) * kSide; };
    return {edge(column), edge(row), edge(column + columns), edge(row + rows)};
}

void CellSet::appendBoxes(std::vector<Rect>& boxes) const {
    // Cells are struck from this copy as boxes take them, so no two boxes overlap.
    auto left = rows_;
    for (int row = 0; row < kRows; ++row) {
        while (left[row] != 0) {
            // The row's first run of cells, and as many rows above as hold all of that run.
            const int column = std::countr_zero(left[row]);
            const int columns = std::countr_one(left[row] >> column);
            const uint32_t run = bits(column, columns);
            int rows = 0;
            for (; row + rows < kRows && (left[row + rows] & run) == run; ++rows) left[row + rows] &= ~run;
            boxes.push_back(boxOf(column, row, columns, rows));
        }
    }
}

}  // namespace engine
