#include "platform/picture_size.h"

#include <array>
#include <fstream>

namespace platform {
namespace {

using Byte = unsigned char;

/// Reads `count` bytes, most significant first.
std::optional<int> bigEndian(std::istream& file, int count) {
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const int byte = file.get();
        if (byte == std::char_traits<char>::eof()) return std::nullopt;
        value = value << 8 | byte;
    }
    return value;
}

std::optional<SDL_Point> checked(std::optional<int> width, std::optional<int> height) {
    if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    return SDL_Point{*width, *height};
}

/// The image header chunk comes first, straight after the eight bytes of the signature.
std::optional<SDL_Point> pngSize(std::istream& file) {
    constexpr std::array<Byte, 16> kStart{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                          0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    for (const Byte expected : kStart) {
        if (file.get() != expected) return std::nullopt;
    }
    const auto width = bigEndian(file, 4);
    return checked(width, bigEndian(file, 4));
}

/// Walks the segments up to the first start of frame, which holds the size.
std::optional<SDL_Point> jpegSize(std::istream& file) {
    if (file.get() != 0xFF || file.get() != 0xD8) return std::nullopt;
    while (file) {
        if (file.get() != 0xFF) return std::nullopt;
        int marker = file.get();
        while (marker == 0xFF) marker = file.get();  // Fill bytes.
        if (marker == std::char_traits<char>::eof()) return std::nullopt;
        const bool standsAlone = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
        if (standsAlone) continue;
        const auto length = bigEndian(file, 2);
        if (!length || *length < 2) return std::nullopt;
        const bool isFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) {
            file.ignore(1);  // Bits per sample.
            const auto height = bigEndian(file, 2);
            return checked(bigEndian(file, 2), height);
        }
        file.ignore(*length - 2);
    }
    return std::nullopt;
}

}  // namespace

std::optional<SDL_Point> pictureSize(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const int first = file.peek();
    if (first == 0x89) return pngSize(file);
    if (first == 0xFF) return jpegSize(file);
    return std::nullopt;
}

}  // namespace platform
