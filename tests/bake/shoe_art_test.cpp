#include <cairo.h>

#include <memory>

#include "workshop.h"

namespace bake {
namespace {

/// The game shows a trim about the middle of the screen moved by (-68, 59), y counting upwards.
constexpr int kTrimX = 384 - 68;
constexpr int kTrimY = 512 + 59;

/// The lower part of the heels, in the game's coordinates. Here a wedge, a snow boot's tread and a skate's
/// frame stand instead of a heel, so nothing that goes on every shoe may be drawn there.
constexpr int kHeelLeft = 110;
constexpr int kHeelRight = 226;
constexpr int kHeelBottom = 1024 - 720;
constexpr int kHeelTop = 1024 - 640;

int inkUnderTheArch(const fs::path& file) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> png(
        cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    EXPECT_EQ(cairo_surface_status(png.get()), CAIRO_STATUS_SUCCESS) << file;
    const int width = cairo_image_surface_get_width(png.get());
    const int height = cairo_image_surface_get_height(png.get());
    const int stride = cairo_image_surface_get_stride(png.get());
    const unsigned char* data = cairo_image_surface_get_data(png.get());
    int ink = 0;
    for (int row = 0; row < height; ++row) {
        const auto* pixel = reinterpret_cast<const uint32_t*>(data + row * stride);
        for (int column = 0; column < width; ++column) {
            const int x = kTrimX - width / 2 + column;
            const int y = kTrimY + height / 2 - row;
            const bool underTheArch = x >= kHeelLeft && x <= kHeelRight && y >= kHeelBottom && y <= kHeelTop;
            if (underTheArch && (pixel[column] >> 24) > 32) ++ink;
        }
    }
    return ink;
}

TEST(ShoeArt, TrimsFollowTheSoleAndLeaveTheHeelToTheShoe) {
    for (int trim = 1; trim <= 10; ++trim) {
        const std::string name =
            "GlimmerwoodiaGirl_ShoesDecoration_Use_Item_4_" + std::to_string(trim) + ".png";
        EXPECT_EQ(inkUnderTheArch(fs::path(BAKED_ASSETS) / name), 0) << name;
    }
}

}  // namespace
}  // namespace bake
