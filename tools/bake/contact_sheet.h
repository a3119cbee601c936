#pragma once

#include <vector>

#include "bake/job.h"

namespace bake {

/// Lays pictures out in a labelled grid, shrunk where they must be, and writes the grid as one picture.
void writeContactSheet(const std::vector<fs::path>& pictures, const fs::path& file);

}  // namespace bake
