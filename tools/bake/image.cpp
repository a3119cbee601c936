/*
 * Keeps pixels together with their place on the canvas and lets Cairo draw straight into them.
 * `draw` lays a surface over the pixel array and shifts the origin, and `paint`, `framed` and
 * `stacked` are built on it, so callers deal only in canvas coordinates. `save` picks among three
 * writers: JPEG, palette PNG and full-colour PNG.
 */
#include "bake/image.h"

#include <algorithm>
#include <cstdio>
#include <memory>

// The JPEG header needs FILE and size_t declared before it.
#include <jpeglib.h>

#include "bake/palette_png.h"

namespace bake {
namespace {

constexpr int kJpegQuality = 90;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The surface borrows the pixels and does not copy them, so the image must neither go away nor
// change size while it is in use.
Surface surfaceOver(const Image& image) {
    // Cairo takes a writable pointer even for a surface that it only reads.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(image.pixels().data()));
    const Area area = image.area();
    return {cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, area.width, area.height,
                                                area.width * 4),
            cairo_surface_destroy};
}

}  // namespace

Area Area::united(Area other) const {
    // An empty area is ignored wherever it lies. Otherwise a default one would stretch the result
    // to the point (0, 0).
    if (empty()) return other;
    if (other.empty()) return *this;
    const int x = std::min(left, other.left);
    const int y = std::min(top, other.top);
    return {x, y, std::max(right(), other.right()) - x, std::max(bottom(), other.bottom()) - y};
}

// `area_` is declared before `pixels_` and so is set first, which lets the pixel count use the
// tidied size. The pixels start out as zero, which is fully clear.
Image::Image(Area area)
    : area_(area.empty() ? Area{} : area), pixels_(static_cast<size_t>(area_.width) * area_.height) {}

void Image::draw(const std::function<void(cairo_t*)>& drawing) {
    if (area_.empty()) return;
    const Surface surface = surfaceOver(*this);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()),
                                                                   cairo_destroy);
    // For an image whose left edge is 100, canvas x = 100 falls on its first column.
    cairo_translate(cairo.get(), -area_.left, -area_.top);
    drawing(cairo.get());
}

void Image::setAsSource(cairo_t* cairo) const {
    // Cairo keeps its own reference to the surface, so the handle may go at once, but the pixels
    // beneath it may not.
    cairo_set_source_surface(cairo, surfaceOver(*this).get(), area_.left, area_.top);
}

void Image::paint(const Image& other, cairo_operator_t how, double opacity) {
    draw([&](cairo_t* cairo) {
        cairo_set_operator(cairo, how);
        other.setAsSource(cairo);
        cairo_paint_with_alpha(cairo, opacity);
    });
}

// Crops and pads in one go: what lies outside the area is lost, new room is clear, and the rest
// keeps its place on the canvas.
Image Image::framed(Area area) const {
    Image result(area);
    result.paint(*this);
    return result;
}

Image Image::trimmed() const {
    Area ink;
    // Alpha 1 counts as clear too, so that a fringe nobody can see does not widen the box.
    const auto isInk = [](uint32_t pixel) { return pixel >> 24 > 1; };
    for (int y = 0; y < area_.height; ++y) {
        const uint32_t* row = pixels_.data() + static_cast<ptrdiff_t>(y) * area_.width;
        const auto first = static_cast<int>(std::find_if(row, row + area_.width, isInk) - row);
        int end = area_.width;
        while (end > first && !isInk(row[end - 1])) --end;
        // Each row with ink adds a strip one pixel high. A clear row adds nothing, and a wholly
        // clear image comes out empty.
        if (end > first) ink = ink.united({area_.left + first, area_.top + y, end - first, 1});
    }
    return framed(ink);
}

Image Image::moved(int dx, int dy) const {
    Image result = *this;
    result.area_.left += dx;
    result.area_.top += dy;
    return result;
}

void Image::save(const fs::path& file) const {
    if (file.extension() != ".png") return saveJpeg(file);
    // Full colour is the fallback for when the palette writer returns false.
    if (savePalettePng(*this, file)) return;
    if (cairo_surface_write_to_png(surfaceOver(*this).get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void Image::saveJpeg(const fs::path& file) const {
    const std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.c_str(), "wb"), std::fclose);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, out.get());
    jpeg.image_width = area_.width;
    jpeg.image_height = area_.height;
    jpeg.input_components = 4;
    // This matches the byte order of the pixels on a little-endian machine. The fourth byte is
    // ignored, so clear parts come out black, as premultiplied clear pixels hold no colour.
    jpeg.in_color_space = JCS_EXT_BGRX;
    // The defaults depend on the input colour space, so that is set before this call. Quality and
    // sampling come after it, or they would be overwritten.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    // Full colour resolution: halving it smears coloured outlines.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&jpeg, TRUE);
    // `jpeg_write_scanlines` advances `next_scanline`, which is what ends the loop.
    while (jpeg.next_scanline < jpeg.image_height) {
        const uint32_t* pixels = &pixels_[static_cast<size_t>(jpeg.next_scanline) * area_.width];
        auto* row = reinterpret_cast<JSAMPLE*>(const_cast<uint32_t*>(pixels));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
}

Image stacked(const Image& bottom, const Image& top) {
    // Widening the bottom image first gives the top one room wherever it reaches beyond it.
    Image result = bottom.framed(bottom.area().united(top.area()));
    result.paint(top);
    return result;
}

}  // namespace bake
