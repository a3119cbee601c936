#pragma once

#include <SDL.h>

#include <optional>
#include <string>

namespace platform {

/// The size a PNG or JPEG file gives in its header, read without decoding it. Empty for any other file, or
/// one whose header is damaged.
std::optional<SDL_Point> pictureSize(const std::string& path);

}  // namespace platform
