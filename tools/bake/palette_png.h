#pragma once

#include "bake/image.h"

namespace bake {

/// Writes a PNG of 256 colours, which is under half the size and quicker to load. Returns false, having
/// written nothing, when so few colours would show.
bool savePalettePng(const Image& image, const fs::path& file);

}  // namespace bake
