/*
 * Makes changed copies of images, working on premultiplied pixels. Filters that spread beyond the
 * shape first frame it in a larger area, so their result can cover more canvas than the input did.
 * `swollen` builds only an alpha mask and leaves the colouring to `silhouette`.
 */
#include "bake/filters.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bake {
namespace {

constexpr int kChannels = 4;

// Index 0 is blue, 1 green, 2 red and 3 alpha.
uint32_t channel(uint32_t pixel, int index) {
    return pixel >> (8 * index) & 0xFF;
}

/// Averages each row over 2 * radius + 1 pixels and returns the result with rows and columns swapped,
/// so that two calls blur both ways.
std::vector<uint32_t> blurRowsAndTurn(const std::vector<uint32_t>& in, int width, int height, int radius) {
    std::vector<uint32_t> out(in.size());
    const uint32_t span = 2 * radius + 1;
    for (int y = 0; y < height; ++y) {
        const auto at = [&](int x) { return x >= 0 && x < width ? in[y * width + x] : 0; };
        std::array<uint32_t, kChannels> sums{};
        // The sums slide along the row, gaining one pixel and losing one at each step. Starting at
        // -radius fills the window before the first write at x = 0. With radius 2, the sums there
        // hold pixels 0 to 2, and those outside the row count as clear.
        for (int x = -radius; x < width; ++x) {
            uint32_t pixel = 0;
            for (int c = 0; c < kChannels; ++c) {
                // The unsigned difference may wrap round, but adding it still gives the right sum,
                // which is itself never negative.
                sums[c] += channel(at(x + radius), c) - channel(at(x - radius - 1), c);
                pixel |= (sums[c] + span / 2) / span << (8 * c);
            }
            if (x >= 0) out[x * height + y] = pixel;
        }
    }
    return out;
}

}  // namespace

Image silhouette(const Image& image, Colour colour) {
    Image result = image;
    result.draw([&](cairo_t* cairo) {
        // This operator keeps the alpha already there and replaces only the colour.
        cairo_set_operator(cairo, CAIRO_OPERATOR_IN);
        cairo_set_source_rgb(cairo, colour.r, colour.g, colour.b);
        cairo_paint(cairo);
    });
    return result;
}

Image swollen(const Image& image, double radius, Colour colour) {
    if (image.area().empty()) return image;
    // A disc's own radius is at most `radius` + 1, so this margin keeps each stamp inside the
    // pixel array.
    const int reach = static_cast<int>(std::ceil(radius)) + 1;
    const Image source = image.framed(image.area().grown(reach));
    const int width = source.area().width;
    const auto solid = [&](int index) { return channel(source.pixels()[index], 3) >= 96; };

    // Every pixel on the shape's edge stamps a soft-rimmed disc.
    Image result(source.area());
    for (int i = width; i + width < static_cast<int>(source.pixels().size()); ++i) {
        if (!solid(i)) continue;
        result.pixels()[i] = 0xFFU << 24;
        // Pixels inside the shape need no disc, since those on the edge cover everything further
        // out.
        if (solid(i - 1) && solid(i + 1) && solid(i - width) && solid(i + width)) continue;
        // The edge pixel's alpha carries its smoothness over: at alpha 128 and radius 3 the disc
        // is about 3.5 wide from its centre, and a pixel 3 away is half covered.
        const double ownRadius = radius + channel(source.pixels()[i], 3) / 255.0;
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const double cover = std::clamp(ownRadius - std::sqrt(dx * dx + dy * dy), 0.0, 1.0);
                uint32_t& pixel = result.pixels()[i + dy * width + dx];
                // Only the alpha byte is set, so comparing whole pixels compares alpha. Taking the
                // larger keeps overlapping rims from adding up.
                pixel = std::max(pixel, static_cast<uint32_t>(cover * 255) << 24);
            }
        }
    }
    return silhouette(result, colour);
}

Image blurred(const Image& image, double deviation) {
    constexpr int kPasses = 3;
    // Three box passes of radius r have a deviation of the root of r * (r + 1), which is close to
    // r: 4 gives about 4.5. Anything that rounds to 0 leaves the image as it is.
    const int radius = static_cast<int>(std::lround(deviation));
    if (radius < 1 || image.area().empty()) return image;
    Image result = image.framed(image.area().grown(kPasses * radius));
    const Area area = result.area();
    for (int pass = 0; pass < kPasses; ++pass) {
        const auto turned = blurRowsAndTurn(result.pixels(), area.width, area.height, radius);
        // The first call swapped rows and columns, so height now comes before width, and this call
        // turns the image back.
        result.pixels() = blurRowsAndTurn(turned, area.height, area.width, radius);
    }
    return result;
}

Image desaturated(Image image, double amount) {
    for (uint32_t& pixel : image.pixels()) {
        // The weights add up to 1, so grey does not exceed the brightest channel, and the pixel
        // stays validly premultiplied.
        const double grey = 0.11 * channel(pixel, 0) + 0.59 * channel(pixel, 1) + 0.3 * channel(pixel, 2);
        uint32_t result = pixel & 0xFF000000U;
        for (int c = 0; c < 3; ++c) {
            result |= static_cast<uint32_t>(std::lerp(channel(pixel, c), grey, amount)) << (8 * c);
        }
        pixel = result;
    }
    return image;
}

}  // namespace bake
