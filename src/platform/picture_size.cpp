#include "platform/picture_size.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

namespace platform {
namespace {

using Byte = unsigned char;

constexpr int kEnd = std::char_traits<char>::eof();

/// A whole file in memory, taken byte by byte.
class MemoryBytes {
public:
    explicit MemoryBytes(std::span<const Byte> bytes) : bytes_(bytes) {}

    int next() { return at_ < bytes_.size() ? bytes_[at_++] : kEnd; }
    /// The next `count` bytes; null if the file ends first. They last as long as the file.
    const Byte* take(size_t count) {
        if (count > bytes_.size() - at_) return nullptr;
        at_ += count;
        return bytes_.data() + (at_ - count);
    }
    bool isAtEnd() const { return at_ == bytes_.size(); }

private:
    std::span<const Byte> bytes_;
    size_t at_ = 0;
};

/// A file read only as far as it is taken.
class FileBytes {
public:
    explicit FileBytes(std::istream& file) : file_(file) {}

    int next() { return file_.get(); }
    /// The next `count` bytes, which last until the next call; null if the file ends first.
    const Byte* take(size_t count) {
        buffer_.resize(count);
        const bool isRead =
            file_.read(reinterpret_cast<char*>(buffer_.data()), static_cast<std::streamsize>(count)).good();
        return isRead ? buffer_.data() : nullptr;
    }
    bool isAtEnd() { return file_.peek() == kEnd; }

private:
    std::istream& file_;
    std::vector<Byte> buffer_;
};

uint32_t bigEndian(const Byte* bytes, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | bytes[i];
    return value;
}

std::optional<SDL_Point> bounded(uint32_t width, uint32_t height) {
    const bool isWithin = width > 0 && height > 0 && width <= kLongestPictureSide &&
                          height <= kLongestPictureSide && width * height <= kMostPicturePixels;
    if (!isWithin) return std::nullopt;
    return SDL_Point{static_cast<int>(width), static_cast<int>(height)};
}

bool isCapital(char letter) {
    return letter >= 'A' && letter <= 'Z';
}

bool isLetter(char letter) {
    return isCapital(letter) || (letter >= 'a' && letter <= 'z');
}

bool isPngFormat(int depth, int colours) {
    const auto isOneOf = [depth](std::initializer_list<int> depths) {
        return std::ranges::find(depths, depth) != depths.end();
    };
    switch (colours) {
        case 0:  // Grey.
            return isOneOf({1, 2, 4, 8, 16});
        case 3:  // A palette.
            return isOneOf({1, 2, 4, 8});
        case 2:  // Red, green and blue, without or with alpha, or grey with alpha.
        case 4:
        case 6: return isOneOf({8, 16});
        default: return false;
    }
}

/// Chunk by chunk, each with its check sum: the header first, a palette before the data if the header asks
/// for one, and the end last of all. `isWhole` false stops at the header.
template <class Bytes>
std::optional<SDL_Point> walkPng(Bytes& file, bool isWhole) {
    constexpr std::array<Byte, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const Byte* signature = file.take(kSignature.size());
    if (signature == nullptr || !std::equal(kSignature.begin(), kSignature.end(), signature)) {
        return std::nullopt;
    }
    std::optional<SDL_Point> size;
    bool needsPalette = false;
    bool hasPalette = false;
    bool hasData = false;
    while (true) {
        const Byte* head = file.take(8);
        if (head == nullptr) return std::nullopt;
        const uint32_t length = bigEndian(head, 4);
        const std::string type(head + 4, head + 8);
        if (length > 0x7FFFFFFF || !std::ranges::all_of(type, isLetter)) return std::nullopt;
        if (!size && (type != "IHDR" || length != 13)) return std::nullopt;
        const uLong typeSum = crc32(0, head + 4, 4);
        // What `take` gave before may be gone after the next.
        const Byte* data = file.take(length + 4);  // With the check sum after it.
        if (data == nullptr) return std::nullopt;
        if (crc32(typeSum, data, length) != bigEndian(data + length, 4)) return std::nullopt;

        if (!size) {
            const int depth = data[8];
            const int colours = data[9];
            const bool isKnown =
                isPngFormat(depth, colours) && data[10] == 0 && data[11] == 0 && data[12] <= 1;
            size = bounded(bigEndian(data, 4), bigEndian(data + 4, 4));
            if (!isKnown || !size || !isWhole) return isKnown ? size : std::nullopt;
            needsPalette = colours == 3;
        } else if (type == "IEND") {
            return length == 0 && hasData && file.isAtEnd() ? size : std::nullopt;
        } else if (type == "IDAT") {
            if (needsPalette && !hasPalette) return std::nullopt;
            hasData = true;
        } else if (type == "PLTE") {
            if (hasPalette || hasData || length == 0 || length % 3 != 0 || length > 3 * 256) {
                return std::nullopt;
            }
            hasPalette = true;
        } else if (isCapital(type[0])) {
            return std::nullopt;  // A second header, or a chunk that a decoder could not do without.
        }
    }
}

bool isFrame(int marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

/// The byte after the next 0xFF, and after any more that fill the gap.
template <class Bytes>
int nextMarker(Bytes& file) {
    if (file.next() != 0xFF) return kEnd;
    int marker = file.next();
    while (marker == 0xFF) marker = file.next();
    return marker;
}

/// Passes over a scan's coded data, in which a 0xFF is followed by a zero or a restart, to the marker after
/// it.
template <class Bytes>
int markerAfterScan(Bytes& file) {
    for (int byte = file.next(); byte != kEnd; byte = file.next()) {
        if (byte != 0xFF) continue;
        int after = file.next();
        while (after == 0xFF) after = file.next();
        const bool isInScan = after == 0 || (after >= 0xD0 && after <= 0xD7);
        if (!isInScan) return after;
    }
    return kEnd;
}

/// Segment by segment from the start of the image to its end: one frame, of a kind that the decoder reads,
/// then its scans. `isWhole` false stops at the frame.
template <class Bytes>
std::optional<SDL_Point> walkJpeg(Bytes& file, bool isWhole) {
    if (file.next() != 0xFF || file.next() != 0xD8) return std::nullopt;
    std::optional<SDL_Point> size;
    int scans = 0;
    int marker = nextMarker(file);
    while (true) {
        if (marker == 0xD9) return size && scans > 0 && file.isAtEnd() ? size : std::nullopt;
        if (marker == kEnd || marker == 0 || marker == 0xD8) return std::nullopt;
        const bool standsAlone = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
        if (!standsAlone) {
            const Byte* head = file.take(2);
            if (head == nullptr || bigEndian(head, 2) < 2) return std::nullopt;
            const size_t length = bigEndian(head, 2) - 2;
            const Byte* segment = file.take(length);
            if (segment == nullptr) return std::nullopt;
            if (isFrame(marker)) {
                // Sequential or progressive, with Huffman codes, of eight bits, in grey or in colour.
                const bool isKnown = !size && marker <= 0xC2 && length >= 6 && segment[0] == 8 &&
                                     (segment[5] == 1 || segment[5] == 3) &&
                                     length == 6 + 3 * size_t{segment[5]};
                if (!isKnown) return std::nullopt;
                size = bounded(bigEndian(segment + 3, 2), bigEndian(segment + 1, 2));
                if (!size || !isWhole) return size;
            } else if (marker == 0xDA) {
                if (!size || ++scans > kMostPictureScans) return std::nullopt;
                marker = markerAfterScan(file);
                continue;
            }
        }
        marker = nextMarker(file);
    }
}

}  // namespace

std::optional<PictureType> pictureType(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension();
    std::ranges::transform(extension, extension.begin(),
                           [](unsigned char letter) { return std::tolower(letter); });
    if (extension == ".png") return PictureType::Png;
    if (extension == ".jpg" || extension == ".jpeg") return PictureType::Jpeg;
    return std::nullopt;
}

std::optional<SDL_Point> pictureSize(const std::string& path) {
    const auto type = pictureType(path);
    std::error_code failure;
    // Anything but a plain file, a pipe say, could keep the reader waiting.
    if (!type || !std::filesystem::is_regular_file(path, failure)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    FileBytes bytes(file);
    return *type == PictureType::Png ? walkPng(bytes, false) : walkJpeg(bytes, false);
}

std::optional<SDL_Point> checkedPictureSize(std::span<const unsigned char> file, PictureType type) {
    MemoryBytes bytes(file);
    return type == PictureType::Png ? walkPng(bytes, true) : walkJpeg(bytes, true);
}

}  // namespace platform
