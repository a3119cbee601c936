#pragma once

#include <string>

#include "bake/job.h"

namespace bake {

/// Bakes the sources below `sources` into the flat folder `output`; see `runJobs` for the rest.
int bakeAll(const fs::path& sources, const fs::path& output, const std::string& version);

/// Draws one formula into a file, for a quick look while drawing.
void bakeFormula(const fs::path& sources, const std::string& formula, const fs::path& file);

}  // namespace bake
