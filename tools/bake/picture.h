#pragma once

#include <functional>
#include <optional>
#include <string>

#include "bake/image.h"

namespace bake {

using Matrix = cairo_matrix_t;
constexpr Matrix kIdentity{1, 0, 0, 1, 0, 0};

/// `first`, then `second`.
Matrix operator*(const Matrix& first, const Matrix& second);

struct Point {
    double x = 0, y = 0;
};

/// Something that can be drawn under any transform. Drawings stay curves until the very end, so an
/// enlargement is as sharp as the original.
using Picture = std::function<Image(const Matrix&)>;

/// A picture of self-contained SVG markup.
Picture svgPicture(const std::string& markup);

/// How a picture is cut out for its file.
struct Cut {
    std::optional<Point> pivot;  ///< The point of the drawing that the anchor pins; else its middle.
    Point anchor{0.5, 0.5};      ///< As in the game: fractions of the box, y up.
    std::optional<Point> size;   ///< Else the least that holds the drawing.
    double padding = 1;          ///< A clear rim lets the edges fade when the game scales the picture.
};

Image cutOut(const Picture& picture, const Cut& cut);

}  // namespace bake
