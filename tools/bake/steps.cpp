/*
 * Applies one step of a formula to a Restyling, a Cut or a Picture, and reports whether the step's
 * name was one it knew. A Picture is a function from a matrix to an Image, so reshape and filter
 * draw nothing themselves: they wrap the picture in another function, and the pixels appear once
 * the outermost one is called. Reshaping steps change the matrix on its way in, while masks and
 * filters change the pixels on their way out. Steps applied one after another act in that order,
 * since each wraps those before it.
 */
#include "bake/steps.h"

#include <cmath>
#include <numbers>

#include "bake/filters.h"
#include "bake/script.h"

namespace bake {
namespace {

constexpr double kSheetHeight = 1024;

Matrix shift(double x, double y) {
    return {1, 0, 0, 1, x, y};
}

// Products act from left to right: the centre goes to the origin, the matrix acts there, and the
// centre goes back to its place.
Matrix about(Point centre, const Matrix& matrix) {
    return shift(-centre.x, -centre.y) * matrix * shift(centre.x, centre.y);
}

Picture transformed(const Picture& picture, const Matrix& own) {
    // The picture is captured by value because callers assign the result over the variable they
    // passed in; by reference, the new function would end up calling itself.
    return [=](const Matrix& outer) { return picture(own * outer); };
}

/// Centred on the origin and, given a box, scaled to fill it as far as its proportions allow.
Picture fitted(const Picture& picture, std::optional<Point> box) {
    return [=](const Matrix& outer) {
        // The ink is measured at one pixel to a unit on each call, and the picture is then drawn
        // again at its final matrix, so nested fits multiply the drawing work.
        const Area ink = picture(kIdentity).trimmed().area();
        // Without ink there is nothing to centre, and the scale below would divide by zero.
        if (ink.empty()) return Image();
        // The smaller ratio wins so that neither side overflows: ink of 200 by 50 in a box of 100
        // by 100 gives min(0.5, 2), and comes out as 100 by 25.
        const double scale = box ? std::min(box->x / ink.width, box->y / ink.height) : 1;
        const Matrix centred = shift(-ink.left - ink.width / 2.0, -ink.top - ink.height / 2.0);
        return picture(centred * Matrix{scale, 0, 0, scale, 0, 0} * outer);
    };
}

/// `change` gets the pixels and the number of pixels to a unit of the drawing.
Picture filtered(const Picture& picture, const std::function<Image(const Image&, double)>& change) {
    return
        [=](const Matrix& m) { return change(picture(m), std::sqrt(std::abs(m.xx * m.yy - m.xy * m.yx))); };
}

// The mask goes through the same matrix as the picture, so the two stay aligned however later
// steps move or scale them.
Picture masked(const Picture& picture, const Picture& mask, cairo_operator_t how) {
    return [=](const Matrix& matrix) {
        Image image = picture(matrix);
        image.paint(mask(matrix).framed(image.area()), how);
        return image.trimmed();
    };
}

Image faded(const Image& image, double opacity) {
    Image result(image.area());
    result.paint(image, CAIRO_OPERATOR_OVER, opacity);
    return result;
}

}  // namespace

bool Step::restyle(Restyling& restyling) const {
    auto& changes = restyling.colourChanges;
    if (name() == "hide") {
        restyling.hiddenIds.insert(arguments().begin(), arguments().end());
    } else if (name() == "style") {
        for (size_t i = 0; i < arguments().size(); i += 2) restyling.addedClasses[word(i)] = word(i + 1);
    } else if (name() == "dye") {
        // Steps are met from the last to the first, and must act from the first to the last.
        changes.insert(changes.begin(),
                       [from = colour(0), to = colour(1)](Colour c) { return dye(c, from, to); });
    } else if (name() == "swap") {
        // Only an exact match changes. Swapping a for b and then b for c turns a into c, because
        // the earlier step stands first in the list.
        changes.insert(changes.begin(),
                       [from = colour(0), to = colour(1)](Colour c) { return c == from ? to : c; });
    } else {
        return false;
    }
    return true;
}

bool Step::frame(Cut& cut) const {
    if (name() == "at") {
        // The height is counted from the opposite edge of the sheet, so 100 200 gives the pivot
        // (100, 824).
        cut.pivot = {number(0), kSheetHeight - number(1)};
    } else if (name() == "pivot") {
        cut.pivot = {number(0), number(1)};
    } else if (name() == "anchor") {
        cut.anchor = {number(0), number(1)};
    } else if (name() == "size") {
        // A single number makes a square.
        cut.size = {number(0), number(1, number(0))};
    } else if (name() == "pad") {
        cut.padding = number(0);
    } else {
        return false;
    }
    return true;
}

bool Step::transform(Picture& picture, const std::function<Picture(const std::string&)>& readFormula) const {
    if (name() == "inside" || name() == "outside") {
        const auto how = name() == "inside" ? CAIRO_OPERATOR_DEST_IN : CAIRO_OPERATOR_DEST_OUT;
        picture = masked(picture, readFormula(word(0)), how);
    } else if (name() == "crop") {
        // The rectangle's fill colour is of no account, as DEST_IN looks only at the mask's
        // opacity.
        const std::string box = "<rect x='" + word(0) + "' y='" + word(1) + "' width='" + word(2) +
                                "' height='" + word(3) + "'/>";
        picture = masked(picture, svgPicture(box), CAIRO_OPERATOR_DEST_IN);
    } else {
        return reshape(picture) || filter(picture);
    }
    return true;
}

bool Step::reshape(Picture& picture) const {
    if (name() == "move") {
        picture = transformed(picture, shift(number(0), number(1)));
    } else if (name() == "scale") {
        const Matrix scaling{number(0), 0, 0, number(1, number(0)), 0, 0};
        picture = transformed(picture, about({number(2, 0), number(3, 0)}, scaling));
    } else if (name() == "rotate") {
        Matrix turn;
        cairo_matrix_init_rotate(&turn, number(0) * std::numbers::pi / 180);
        picture = transformed(picture, about({number(1, 0), number(2, 0)}, turn));
    } else if (name() == "mirror") {
        // Flips about the vertical line at the given x, or at 0: with 50, a point at 30 lands on
        // 70.
        picture = transformed(picture, about({number(0, 0), 0}, {-1, 0, 0, 1, 0, 0}));
    } else if (name() == "fit") {
        picture = fitted(picture, Point{number(0), number(1, number(0))});
    } else if (name() == "centre") {
        picture = fitted(picture, std::nullopt);
    } else {
        return false;
    }
    return true;
}

bool Step::filter(Picture& picture) const {
    // Arguments are read while the change is being built, so a malformed colour throws here and
    // not later, during drawing.
    std::function<Image(const Image&, double)> change;
    if (name() == "opacity") {
        change = [opacity = number(0)](const Image& image, double) { return faded(image, opacity); };
    } else if (name() == "grey") {
        change = [amount = number(0, 1)](const Image& image, double) { return desaturated(image, amount); };
    } else if (name() == "silhouette") {
        change = [ink = colour(0)](const Image& image, double) { return silhouette(image, ink); };
    } else if (name() == "wash") {
        // The image is taken by value to be painted on. ATOP keeps its opacity, so the wash
        // colours the shape without spilling past it.
        change = [ink = colour(0), amount = number(1)](Image image, double) {
            image.paint(silhouette(image, ink), CAIRO_OPERATOR_ATOP, amount);
            return image;
        };
    } else if (name() == "blur") {
        change = [radius = number(0)](const Image& image, double unit) {
            return blurred(image, radius * unit);
        };
    } else if (name() == "border") {
        change = [width = number(0), ink = colour(1)](const Image& image, double unit) {
            return stacked(swollen(image, width * unit, ink), image);
        };
    } else if (name() == "shadow") {
        change = [drop = number(0), radius = number(1), ink = colour(2), opacity = number(3)](
                     const Image& image, double unit) {
            const Image shadow = faded(blurred(silhouette(image, ink), radius * unit), opacity);
            // Image offsets are whole pixels, so the scaled drop is rounded: 2.5 units at 1.5
            // pixels each make 3.75, which becomes 4.
            return stacked(shadow.moved(0, static_cast<int>(std::lround(drop * unit))), image);
        };
    } else {
        return false;
    }
    picture = filtered(picture, change);
    return true;
}

Colour Step::colour(size_t index) const {
    const auto parsed = Colour::parse(word(index));
    if (!parsed) throw std::invalid_argument("'" + word(index) + "' is not a colour like #ff88aa");
    return *parsed;
}

}  // namespace bake
