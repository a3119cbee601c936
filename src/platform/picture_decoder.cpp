#include "platform/picture_decoder.h"

// The JPEG library's header needs these before it.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/picture_size.h"

// The decoders report errors by jumping out of their own code. Each jump lands in a function that holds
// nothing needing to be undone, and the caller then cleans up.

namespace platform {
namespace {

namespace fs = std::filesystem;
using Byte = unsigned char;

/// What the JPEG decoder may take besides the pixels it gives.
constexpr long kMostDecodingMemory = 64L << 20;
/// Of any chunk that the PNG decoder holds whole.
constexpr png_alloc_size_t kLargestPngChunk = 1 << 20;

struct PngSource {
    std::span<const Byte> file;
    size_t at = 0;
    bool isWarned = false;
};

void readPngBytes(png_structp png, png_bytep into, size_t count) {
    auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > source.file.size() - source.at) png_error(png, "the file ends early");
    std::memcpy(into, source.file.data() + source.at, count);
    source.at += count;
}

[[noreturn]] void failPng(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

void notePngWarning(png_structp png, png_const_charp /*message*/) {
    static_cast<PngSource*>(png_get_error_ptr(png))->isWarned = true;
}

bool readPngRows(png_structp png, png_infop info, PngSource& source, const SDL_Surface& pixels,
                 png_bytepp rows) {
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) return false;
    png_set_read_fn(png, &source, readPngBytes);
    png_set_user_limits(png, kLongestPictureSide, kLongestPictureSide);
    png_set_chunk_malloc_max(png, kLargestPngChunk);
    png_set_benign_errors(png, 0);
    // Of the chunks that need not be understood, only transparency changes what the game shows.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_read_info(png, info);
    if (png_get_image_width(png, info) != static_cast<png_uint_32>(pixels.w) ||
        png_get_image_height(png, info) != static_cast<png_uint_32>(pixels.h)) {
        return false;
    }
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(pixels.w) * 4) return false;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

bool readPng(std::span<const Byte> file, SDL_Surface& pixels) {
    PngSource source{file};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, failPng, notePngWarning);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    std::vector<png_bytep> rows(pixels.h);
    for (int y = 0; y < pixels.h; ++y) rows[y] = static_cast<png_bytep>(pixels.pixels) + y * pixels.pitch;
    const bool isRead = readPngRows(png, info, source, pixels, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    return isRead && !source.isWarned;
}

struct JpegErrors {
    jpeg_error_mgr manager;  ///< First, so that the decoder's pointer to it is one to the whole.
    std::jmp_buf jump;
    bool isWarned = false;
};

[[noreturn]] void failJpeg(j_common_ptr jpeg) {
    std::longjmp(reinterpret_cast<JpegErrors*>(jpeg->err)->jump, 1);
}

/// Below zero, the data is damaged but the decoder would make do.
void noteJpegMessage(j_common_ptr jpeg, int level) {
    if (level < 0) reinterpret_cast<JpegErrors*>(jpeg->err)->isWarned = true;
}

bool readJpegRows(jpeg_decompress_struct& jpeg, JpegErrors& errors, std::span<const Byte> file,
                  const SDL_Surface& pixels) {
    if (setjmp(errors.jump) != 0) return false;
    jpeg_create_decompress(&jpeg);
    jpeg.mem->max_memory_to_use = kMostDecodingMemory;
    jpeg_mem_src(&jpeg, file.data(), file.size());
    if (jpeg_read_header(&jpeg, TRUE) != JPEG_HEADER_OK) return false;
    if (jpeg.image_width != static_cast<JDIMENSION>(pixels.w) ||
        jpeg.image_height != static_cast<JDIMENSION>(pixels.h)) {
        return false;
    }
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW row = static_cast<JSAMPROW>(pixels.pixels) + jpeg.output_scanline * pixels.pitch;
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_decompress(&jpeg);
    return true;
}

bool readJpeg(std::span<const Byte> file, SDL_Surface& pixels) {
    JpegErrors errors{};
    jpeg_decompress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = failJpeg;
    errors.manager.emit_message = noteJpegMessage;
    const bool isRead = readJpegRows(jpeg, errors, file, pixels);
    jpeg_destroy_decompress(&jpeg);
    return isRead && !errors.isWarned;
}

/// Only a plain file, which nothing else can keep the reader waiting on, and only one within the bounds.
std::optional<std::vector<Byte>> readWhole(const std::string& path) {
    std::error_code failure;
    if (!fs::is_regular_file(path, failure)) return std::nullopt;
    const auto length = fs::file_size(path, failure);
    if (failure || length > kLargestPictureFile) return std::nullopt;
    std::vector<Byte> bytes(length);
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(length))) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::optional<Bitmap> decodeFile(const std::string& path) {
    const auto type = pictureType(path);
    const auto file = type ? readWhole(path) : std::nullopt;
    const auto size = file ? checkedPictureSize(*file, *type) : std::nullopt;
    if (!size) return std::nullopt;
    Surface pixels(SDL_CreateRGBSurfaceWithFormat(0, size->x, size->y, 32, SDL_PIXELFORMAT_RGBA32));
    if (!pixels) return std::nullopt;
    const bool isRead = *type == PictureType::Png ? readPng(*file, *pixels) : readJpeg(*file, *pixels);
    return isRead ? Bitmap::from(std::move(pixels)) : std::nullopt;
}

}  // namespace platform
