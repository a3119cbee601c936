/*
 * Reduces an image to a small palette with libimagequant and writes it as an indexed PNG with
 * libpng. The pixels go from premultiplied to straight colour, are quantized, remapped to one
 * palette index each, and written with that palette. A poor match ends the work before the file is
 * touched.
 */
#include "bake/palette_png.h"

#include <libimagequant.h>
#include <png.h>

#include <memory>

namespace bake {
namespace {

constexpr int kLeastQuality = 95;  // Of 100.
constexpr int kSpeed = 5;          // Of 10.
constexpr float kDithering = 0.6F;

// Divides each channel by its alpha, adding alpha / 2 to round to nearest: 64 at alpha 128 gives
// (64 * 255 + 64) / 128 = 128. A clear pixel gets 0, as there is nothing to divide by.
std::vector<liq_color> unpremultiplied(const Image& image) {
    std::vector<liq_color> colours;
    colours.reserve(image.pixels().size());
    for (const uint32_t pixel : image.pixels()) {
        const uint32_t alpha = pixel >> 24;
        const auto channel = [&](int shift) {
            return static_cast<unsigned char>(
                alpha == 0 ? 0 : ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha);
        };
        colours.push_back({channel(16), channel(8), channel(0), static_cast<unsigned char>(alpha)});
    }
    return colours;
}

}  // namespace

bool savePalettePng(const Image& image, const fs::path& file) {
    const Area area = image.area();
    const std::vector<liq_color> colours = unpremultiplied(image);
    const std::unique_ptr<liq_attr, void (*)(liq_attr*)> settings(liq_attr_create(), liq_attr_destroy);
    // With a least quality set, quantizing fails rather than settle for less, which is the false
    // returned below.
    liq_set_quality(settings.get(), kLeastQuality, 100);
    liq_set_speed(settings.get(), kSpeed);
    const std::unique_ptr<liq_image, void (*)(liq_image*)> source(
        liq_image_create_rgba(settings.get(), colours.data(), area.width, area.height, 0), liq_image_destroy);
    liq_result* found = nullptr;
    if (liq_image_quantize(source.get(), settings.get(), &found) != LIQ_OK) return false;
    const std::unique_ptr<liq_result, void (*)(liq_result*)> result(found, liq_result_destroy);

    std::vector<unsigned char> indices(colours.size());
    liq_set_dithering_level(found, kDithering);
    liq_write_remapped_image(found, source.get(), indices.data(), indices.size());
    // Fetched after remapping, which may still refine the palette, and copied, as the entries are
    // changed below.
    liq_palette palette = *liq_get_palette(found);
    // The game saves drawing where a picture is wholly solid or wholly clear, so rounding must not spoil
    // that.
    for (liq_color& entry : palette.entries) {
        if (entry.a >= 252) entry.a = 255;
        if (entry.a <= 1) entry.a = 0;
    }

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = area.width;
    png.height = area.height;
    png.format = PNG_FORMAT_RGBA_COLORMAP;
    png.colormap_entries = palette.count;
    if (png_image_write_to_file(&png, file.c_str(), 0, indices.data(), 0, palette.entries) == 0) {
        throw std::runtime_error("cannot write " + file.string());
    }
    return true;
}

}  // namespace bake
