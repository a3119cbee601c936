#pragma once

#include <vector>

#include "engine/geometry.h"

namespace engine {

/// Knows, block by block, where a picture is clear and where it is solid, so that neither its clear parts
/// nor what its solid parts hide need be drawn. An empty one knows nothing and assumes the worst.
class Coverage {
public:
    enum class Kind { Clear, Mixed, Solid };

    /// The side of a block, in pixels.
    static constexpr int kBlock = 8;

    Coverage() = default;
    /// The blocks row by row, from the picture's lower left corner.
    Coverage(int columns, const std::vector<Kind>& blocks);

    /// Of a box in the picture's own coordinates, and of the rim that smoothing blends into it.
    Kind of(const Rect& box) const;

private:
    /// How many blocks below and to the left of a block corner are of each pure kind.
    struct Count {
        int clear = 0, solid = 0;
    };

    const Count& countAt(int column, int row) const { return counts_[row * (columns_ + 1) + column]; }

    int columns_ = 0, rows_ = 0;
    std::vector<Count> counts_;
};

}  // namespace engine
