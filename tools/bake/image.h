#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "bake/colour.h"
#include "bake/job.h"

namespace bake {

/// A rectangle of pixels, y down.
struct Area {
    int left = 0, top = 0, width = 0, height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    Area grown(int by) const { return {left - by, top - by, width + 2 * by, height + 2 * by}; }
    Area united(Area other) const;
};

/// Premultiplied ARGB pixels that know where on the endless canvas they lie.
class Image {
public:
    Image() = default;
    explicit Image(Area area);

    Area area() const { return area_; }
    std::vector<uint32_t>& pixels() { return pixels_; }
    const std::vector<uint32_t>& pixels() const { return pixels_; }

    /// Draws with Cairo, in canvas coordinates.
    void draw(const std::function<void(cairo_t*)>& drawing);
    void paint(const Image& other, cairo_operator_t how = CAIRO_OPERATOR_OVER, double opacity = 1);
    /// Makes this image the source that `cairo` paints with. It must outlive the painting.
    void setAsSource(cairo_t* cairo) const;

    Image framed(Area area) const;
    /// Without its clear margins.
    Image trimmed() const;
    Image moved(int dx, int dy) const;

    /// Writes a PNG or, by the extension, a JPEG.
    void save(const fs::path& file) const;

private:
    void saveJpeg(const fs::path& file) const;

    Area area_;
    std::vector<uint32_t> pixels_;
};

/// `top` over `bottom`.
Image stacked(const Image& bottom, const Image& top);

}  // namespace bake
