#pragma once

#include <string>

#include "platform/bitmap.h"

namespace platform {

/// Decodes a PNG or JPEG file here and now, as the type its name gives, once the whole file has passed
/// `checkedPictureSize`. Empty for a file that is missing, damaged, of another type or beyond the bounds.
std::optional<Bitmap> decodeFile(const std::string& path);

}  // namespace platform
