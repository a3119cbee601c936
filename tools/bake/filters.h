#pragma once

#include "bake/image.h"

namespace bake {

/// The image's shape in one colour.
Image silhouette(const Image& image, Colour colour);

/// The image's shape in one colour, `radius` pixels fatter all round, with rounded corners.
Image swollen(const Image& image, double radius, Colour colour);

/// Close to a Gaussian blur of that deviation.
Image blurred(const Image& image, double deviation);

/// `amount` 1 is fully grey.
Image desaturated(Image image, double amount);

}  // namespace bake
