/*
 * Answers whether a box of a picture is wholly clear or wholly solid with a few lookups, however
 * large the box. The constructor builds running totals of both kinds from the lower left corner,
 * and `of` combines the totals at the four corners of the box. Without totals the answer is
 * `Mixed`, which permits no shortcut.
 */
#include "engine/coverage.h"

#include <algorithm>

namespace engine {

// `columns` must not be 0. The extra row and column of `counts_` stay zero, so boxes at the
// picture's edge need no special case.
Coverage::Coverage(int columns, const std::vector<Kind>& blocks)
    : columns_(columns),
      rows_(static_cast<int>(blocks.size()) / columns),
      counts_((columns_ + 1) * (rows_ + 1)) {
    for (int row = 0; row < rows_; ++row) {
        Count inRow;
        for (int column = 0; column < columns_; ++column) {
            const Kind kind = blocks[row * columns_ + column];
            if (kind == Kind::Clear) ++inRow.clear;
            if (kind == Kind::Solid) ++inRow.solid;
            const Count& below = countAt(column + 1, row);
            counts_[(row + 1) * (columns_ + 1) + column + 1] = {below.clear + inRow.clear,
                                                                below.solid + inRow.solid};
        }
    }
}

Coverage::Kind Coverage::of(const Rect& box) const {
    if (counts_.empty()) return Kind::Mixed;
    // Clamping makes a box beyond the picture take the nearest edge blocks, so at least one block
    // is examined.
    const auto blockAt = [](float pixel, int count) {
        return std::clamp(static_cast<int>(pixel) / kBlock, 0, count - 1);
    };
    // The pixel of rim can pull in neighbours: 8 to 16 examines blocks 0 to 2, not just block 1.
    const int left = blockAt(box.left - 1, columns_);
    const int right = blockAt(box.right + 1, columns_) + 1;
    const int bottom = blockAt(box.bottom - 1, rows_);
    const int top = blockAt(box.top + 1, rows_) + 1;
    const auto isAll = [&](int Count::*kind) {
        return countAt(right, top).*kind - countAt(left, top).*kind - countAt(right, bottom).*kind +
                   countAt(left, bottom).*kind ==
               (right - left) * (top - bottom);
    };
    if (isAll(&Count::clear)) return Kind::Clear;
    return isAll(&Count::solid) ? Kind::Solid : Kind::Mixed;
}

}  // namespace engine
