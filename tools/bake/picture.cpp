/*
 * Draws SVG markup with librsvg and cairo under a given matrix, and frames the result for a file.
 * A picture from svgPicture measures its ink first, makes an image of just that area, draws into
 * it and trims it. cutOut calls a picture with its pivot shifted to the origin, then lays a box
 * around the origin, placed by the anchor.
 */
#include "bake/picture.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

namespace bake {
namespace {

/// Enlargements are cut off this far from the canvas origin; no file is that large.
constexpr double kCanvasReach = 2600;
/// Room for blurs and shadows, which reach beyond the measured shapes.
constexpr double kFilterMargin = 40;

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Subtracting the viewport's corner from the translation brings that corner of the canvas to 0, 0
// of the document. The group's id is the one that measure asks for.
Svg parse(const std::string& markup, const Matrix& m, const RsvgRectangle& viewport) {
    std::ostringstream out;
    out << R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width=")"
        << viewport.width << R"(" height=")" << viewport.height << R"("><g id="layer" transform="matrix()"
        << m.xx << ' ' << m.yx << ' ' << m.xy << ' ' << m.yy << ' ' << m.x0 - viewport.x << ' '
        << m.y0 - viewport.y << ")\">" << markup << "</g></svg>";
    const std::string text = out.str();
    GError* error = nullptr;
    Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
            g_object_unref);
    if (!svg) {
        const std::string reason = error->message;
        g_error_free(error);
        throw std::runtime_error(reason);
    }
    return svg;
}

Area measure(const std::string& markup, const Matrix& matrix) {
    // The measuring pass draws too, so it gets as small a viewport as possible.
    const RsvgRectangle viewport{0, 0, 8, 8};
    RsvgRectangle ink{};
    rsvg_handle_get_geometry_for_layer(parse(markup, matrix, viewport).get(), "#layer", &viewport, &ink,
                                       nullptr, nullptr);
    const bool spills =
        markup.find("filter") != std::string::npos || markup.find("<text") != std::string::npos;
    // The margin for blurs grows with the length of the matrix's x axis: under a scale of 2 it is
    // 80.
    const double margin = spills ? kFilterMargin * std::hypot(matrix.xx, matrix.yx) : 2;
    const auto limit = [](double value) {
        return static_cast<int>(std::floor(std::clamp(value, -kCanvasReach, kCanvasReach)));
    };
    const int left = limit(ink.x - margin);
    const int top = limit(ink.y - margin);
    return {left, top, limit(ink.x + ink.width + margin) - left, limit(ink.y + ink.height + margin) - top};
}

/// The least length that holds `before` and `after` on either side of a point `share` of the way along.
double lengthAround(double before, double after, double share) {
    // Each side asks for a length of its own and the larger wins: 30 before and 10 after a share
    // of 0.5 ask for 60 and 20. A side with no share of the length is left out, which avoids
    // dividing by zero. The result is even and at least 2, so its half is whole.
    const double length = std::max(share > 0 ? before / share : 0, share < 1 ? after / (1 - share) : 0);
    return 2 * std::ceil(std::max(length, 1.0) / 2);
}

}  // namespace

Matrix operator*(const Matrix& first, const Matrix& second) {
    Matrix result;
    cairo_matrix_multiply(&result, &first, &second);
    return result;
}

Picture svgPicture(const std::string& markup) {
    return [markup](const Matrix& matrix) {
        Image image(measure(markup, matrix));
        const Area area = image.area();
        const RsvgRectangle viewport{1.0 * area.left, 1.0 * area.top, 1.0 * area.width, 1.0 * area.height};
        image.draw([&](cairo_t* cairo) {
            if (rsvg_handle_render_document(parse(markup, matrix, viewport).get(), cairo, &viewport,
                                            nullptr) == FALSE) {
                throw std::runtime_error("the drawing cannot be rendered");
            }
        });
        return image.trimmed();
    };
}

Image cutOut(const Picture& picture, const Cut& cut) {
    const Point pivot = cut.pivot.value_or(Point{});
    Image image = picture({1, 0, 0, 1, -pivot.x, -pivot.y}).trimmed();
    // Anchors count y upwards and images downwards: an anchor y of 0.25 becomes a share of 0.75.
    const Point share{cut.anchor.x, 1 - cut.anchor.y};
    if (!cut.pivot) {
        // Without a pivot the anchor's place within the ink becomes the origin: ink from 10 to 50
        // with a share of 0.5 moves by -10 - 20 and then runs from -20 to 20.
        const Area ink = image.area();
        image = image.moved(-ink.left - static_cast<int>(ink.width * share.x),
                            -ink.top - static_cast<int>(ink.height * share.y));
    }
    const Area ink = image.area().grown(static_cast<int>(cut.padding));
    const Point size = cut.size.value_or(
        Point{lengthAround(-ink.left, ink.right(), share.x), lengthAround(-ink.top, ink.bottom(), share.y)});
    const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
    return image.framed({-whole(size.x * share.x), -whole(size.y * share.y), whole(size.x), whole(size.y)});
}

}  // namespace bake
