#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// A choice among the square cells into which the window is divided.
class CellSet {
public:
    static constexpr float kSide = 32;
    static constexpr int kColumns = static_cast<int>(kWindowSize.x / kSide);
    static constexpr int kRows = static_cast<int>(kWindowSize.y / kSide);

    /// The cells that a box within the window reaches into.
    static CellSet touching(const Rect& box);

    bool isEmpty() const { return rows_ == decltype(rows_){}; }
    bool has(int column, int row) const { return (rows_[row] >> column & 1U) != 0; }
    CellSet without(const CellSet& other) const;
    CellSet with(const CellSet& other) const;
    void add(int column, int row) { rows_[row] |= 1U << column; }
    bool operator==(const CellSet&) const = default;

    /// Calls `visit(column, row, box)` for each cell.
    template <class Visit>
    void forEach(Visit visit) const {
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; rows_[row] >> column != 0; ++column) {
                if (has(column, row)) visit(column, row, boxOf(column, row, 1, 1));
            }
        }
    }

    /// Appends a few boxes that together are exactly these cells.
    void appendBoxes(std::vector<Rect>& boxes) const;

private:
    static Rect boxOf(int column, int row, int columns, int rows);

    std::array<uint32_t, kRows> rows_{};  ///< A bit for each column.
};

}  // namespace engine
