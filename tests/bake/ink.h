#pragma once

#include <cairo.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <ostream>

namespace bake {

/// Where a picture has ink, in the game's coordinates (y up). Empty while `right` < `left`.
struct InkBox {
    int left = 1 << 20, bottom = 1 << 20, right = -(1 << 20), top = -(1 << 20);

    bool contains(int x, int y) const { return x >= left && x <= right && y >= bottom && y <= top; }
};

inline std::ostream& operator<<(std::ostream& out, const InkBox& box) {
    return out << "[" << box.left << ", " << box.bottom << ", " << box.right << ", " << box.top << "]";
}

struct Ink {
    InkBox box;
    int pixelsWithin = 0;  ///< Of the area asked about.
};

using Png = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// A baked picture's pixels, premultiplied ARGB.
inline Png loadPng(const std::filesystem::path& file) {
    Png png(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    EXPECT_EQ(cairo_surface_status(png.get()), CAIRO_STATUS_SUCCESS) << file;
    return png;
}

/// The ink of a baked picture as the game shows it, its middle on (`x`, `y`) at its own size, and how
/// much of it lies `within` an area. Faint pixels, such as a soft shadow's rim, do not count.
inline Ink inkOf(const std::filesystem::path& file, int x, int y, const InkBox& within = {}) {
    const Png png = loadPng(file);
    const int width = cairo_image_surface_get_width(png.get());
    const int height = cairo_image_surface_get_height(png.get());
    const int stride = cairo_image_surface_get_stride(png.get());
    const unsigned char* data = cairo_image_surface_get_data(png.get());
    Ink ink;
    InkBox& box = ink.box;
    for (int row = 0; row < height; ++row) {
        const auto* pixel = reinterpret_cast<const uint32_t*>(data + row * stride);
        for (int column = 0; column < width; ++column) {
            if ((pixel[column] >> 24) <= 32) continue;
            const int gameX = x - width / 2 + column;
            const int gameY = y + height / 2 - row;
            box = {std::min(box.left, gameX), std::min(box.bottom, gameY), std::max(box.right, gameX),
                   std::max(box.top, gameY)};
            if (within.contains(gameX, gameY)) ++ink.pixelsWithin;
        }
    }
    return ink;
}

}  // namespace bake
