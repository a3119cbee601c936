/*
 * Draws pictures into a near-square grid of equal cells, each with its file name below. The
 * pictures are loaded first, because the cell's shape comes from the greatest width and height
 * among them. Column count, cell size and sheet size then follow from one another in that order.
 */
#include "bake/contact_sheet.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "bake/image.h"

namespace bake {
namespace {

constexpr int kWidestSheet = 1800;
constexpr int kGap = 6;
constexpr int kLabelHeight = 16;
constexpr double kLetterWidth = 6.5;

Image load(const fs::path& file) {
    using Pixbuf = std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)>;
    const Pixbuf plain(gdk_pixbuf_new_from_file(file.c_str(), nullptr), g_object_unref);
    if (!plain) throw SourceError(file.string(), "is not a picture");
    // This gives each pixel four bytes, which the loop below relies on when it steps through the
    // data without regard to row ends.
    const Pixbuf rgba(gdk_pixbuf_add_alpha(plain.get(), FALSE, 0, 0, 0), g_object_unref);
    Image image({0, 0, gdk_pixbuf_get_width(rgba.get()), gdk_pixbuf_get_height(rgba.get())});
    const guint8* in = gdk_pixbuf_read_pixels(rgba.get());
    for (uint32_t& pixel : image.pixels()) {
        const uint32_t alpha = in[3];
        // Cairo wants colours premultiplied by alpha: red 200 at alpha 128 is stored as 100.
        pixel = alpha << 24 | in[0] * alpha / 255 << 16 | in[1] * alpha / 255 << 8 | in[2] * alpha / 255;
        in += 4;
    }
    return image;
}

void drawCell(cairo_t* cairo, const Image& image, const std::string& name, Area cell) {
    const Area size = image.area();
    // The leading 1.0 means that small pictures are centred but not enlarged.
    const double scale = std::min({1.0, 1.0 * cell.width / size.width, 1.0 * cell.height / size.height});
    cairo_save(cairo);
    // Whole offsets keep an unscaled picture aligned with the pixel grid, and so sharp.
    cairo_translate(cairo, cell.left + std::floor((cell.width - size.width * scale) / 2),
                    cell.top + std::floor((cell.height - size.height * scale) / 2));
    cairo_scale(cairo, scale, scale);
    // The paler ground shows the picture's box, which is also its hit box.
    cairo_set_source_rgb(cairo, 0.8, 0.84, 0.88);
    cairo_rectangle(cairo, 0, 0, size.width, size.height);
    cairo_fill(cairo);
    image.setAsSource(cairo);
    cairo_paint(cairo);
    cairo_restore(cairo);

    // Names of one family differ at the end, so that is what is kept.
    const auto room = std::min(name.size(), static_cast<size_t>(cell.width / kLetterWidth));
    cairo_set_source_rgb(cairo, 0.1, 0.1, 0.2);
    // Cairo takes this point as the text's baseline, so 4 pixels remain below it for descenders.
    cairo_move_to(cairo, cell.left, cell.bottom() + kLabelHeight - 4);
    cairo_show_text(cairo, name.substr(name.size() - room).c_str());
}

}  // namespace

void writeContactSheet(const std::vector<fs::path>& pictures, const fs::path& file) {
    std::vector<Image> images;
    // Starting at 100 by 1 rather than empty leaves some width for the names and keeps the ratio
    // below from dividing by zero.
    Area largest{0, 0, 100, 1};
    for (const fs::path& picture : pictures)
        largest = largest.united(images.emplace_back(load(picture)).area());

    const int count = static_cast<int>(images.size());
    // Twenty pictures of 100 by 100 give the root of 26, rounded up to 6 columns, and hence 4
    // rows.
    const double squarish = std::ceil(std::sqrt(1.3 * count * largest.height / largest.width));
    const int columns = std::clamp(static_cast<int>(squarish), 1, count);
    const int rows = (count + columns - 1) / columns;
    // Each column gets an equal share of the widest sheet, less its gap. With 6 columns a cell is
    // at most 294 wide, and the height shrinks in proportion.
    const int width = std::min(largest.width, kWidestSheet / columns - kGap);
    const int height = largest.height * width / largest.width;

    Image sheet({0, 0, columns * (width + kGap) + kGap, rows * (height + kLabelHeight + kGap) + kGap});
    sheet.draw([&](cairo_t* cairo) {
        cairo_set_source_rgb(cairo, 0.7, 0.75, 0.8);
        cairo_paint(cairo);
        cairo_set_font_size(cairo, 11);
        for (int i = 0; i < count; ++i) {
            // Images and paths were gathered in the same order, so one index serves both. Cells
            // fill row by row.
            drawCell(cairo, images[i], pictures[i].stem().string(),
                     {kGap + i % columns * (width + kGap),
                      kGap + i / columns * (height + kLabelHeight + kGap), width, height});
        }
    });
    sheet.save(file);
}

}  // namespace bake
