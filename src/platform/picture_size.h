#pragma once

#include <SDL.h>

#include <optional>
#include <span>
#include <string>

namespace platform {

/// The pictures that the game reads: PNG and JPEG files, told apart by their names alone.
enum class PictureType { Png, Jpeg };

/// Empty for a name that is not a picture's.
std::optional<PictureType> pictureType(const std::string& path);

/// Bounds that no asset comes near, so that a damaged or hostile file cannot take the time and memory of
/// a picture much larger.
inline constexpr int kLongestPictureSide = 4096;
inline constexpr int kMostPicturePixels = 4096 * 1024;
inline constexpr size_t kLargestPictureFile = 16 << 20;
/// A picture that comes in more passes than this is refused: each pass works over the whole picture.
inline constexpr int kMostPictureScans = 64;

/// The size that a picture file's header gives, read without decoding it. Empty when the file is not of
/// the type its name gives, when its header is damaged, or when the size is beyond the bounds.
std::optional<SDL_Point> pictureSize(const std::string& path);

/// The size of a picture of that type whose every part is whole and in its place, from the first byte to
/// the last, and whose size is within the bounds; otherwise empty. This is what a file must pass before a
/// decoder is given it.
std::optional<SDL_Point> checkedPictureSize(std::span<const unsigned char> file, PictureType type);

}  // namespace platform
