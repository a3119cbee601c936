/*
 * Converts colours between hex text, RGB and hue-saturation-lightness. `dye` does its work in the
 * latter form, where hue and shade can be changed apart, and goes back to RGB at the end.
 */
#include "bake/colour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace bake {
namespace {

constexpr double kSameHueDegrees = 18;
constexpr double kGreySaturation = 0.08;

struct Hsl {
    double hue, saturation, lightness;
};

Hsl toHsl(Colour c) {
    const double high = std::max({c.r, c.g, c.b});
    const double low = std::min({c.r, c.g, c.b});
    const double chroma = high - low;
    const double lightness = (high + low) / 2;
    // Greys leave here because both divisions below would otherwise be by zero for black and
    // white.
    if (chroma == 0) return {0, 0, lightness};
    double sector = 4 + (c.r - c.g) / chroma;
    // When red and green tie for highest, both lines give sector 1, so their order does not
    // matter. The hue can be negative: (1, 0, 0.5) gives sector -0.5, or -30 degrees.
    if (high == c.r) sector = (c.g - c.b) / chroma;
    if (high == c.g) sector = 2 + (c.b - c.r) / chroma;
    return {60 * sector, chroma / (1 - std::abs(2 * lightness - 1)), lightness};
}

Colour toRgb(Hsl c) {
    const double reach = c.saturation * std::min(c.lightness, 1 - c.lightness);
    const auto channel = [&](double offset) {
        // Adding 24, two full turns, keeps `fmod` from returning a negative value for a slightly
        // negative hue.
        const double k = std::fmod(offset + c.hue / 30 + 24, 12);
        return c.lightness - reach * std::clamp(std::min(k - 3, 9 - k), -1.0, 1.0);
    };
    return {channel(0), channel(8), channel(4)};
}

}  // namespace

std::optional<Colour> Colour::parse(const std::string& text) {
    if ((text.size() != 4 && text.size() != 7) || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        return std::nullopt;
    }
    const size_t digits = text.size() / 3;
    const auto channel = [&](size_t i) {
        // A single digit is doubled by the factor 17: "8" becomes 136, which is 0x88.
        return std::stoi(text.substr(1 + i * digits, digits), nullptr, 16) * (digits == 1 ? 17 : 1) / 255.0;
    };
    return Colour{channel(0), channel(1), channel(2)};
}

std::string Colour::hex() const {
    const auto byte = [](double value) { return static_cast<unsigned char>(std::lround(value * 255)); };
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", byte(r), byte(g), byte(b));
    return text.data();
}

Colour dye(Colour colour, Colour from, Colour to) {
    const Hsl c = toHsl(colour);
    const Hsl old = toHsl(from);
    const Hsl fresh = toHsl(to);
    // The difference is taken the short way round the circle: 350 against 10 gives -20, not 340.
    const double hueOffset = std::remainder(c.hue - old.hue, 360);
    if (c.saturation < kGreySaturation || std::abs(hueOffset) > kSameHueDegrees) return colour;

    // Darker shades scale towards black and lighter ones towards white. With `from` at 0.5 and
    // `to` at 0.8, 0.25 becomes 0.4 and 0.75 becomes 0.9. A black `from` cannot cause a division
    // by zero, as black itself was returned above as a grey.
    const double lightness = c.lightness <= old.lightness
                                 ? c.lightness / old.lightness * fresh.lightness
                                 : 1 - (1 - c.lightness) / (1 - old.lightness) * (1 - fresh.lightness);
    const double saturation = c.saturation * fresh.saturation / std::max(old.saturation, kGreySaturation);
    return toRgb({fresh.hue + hueOffset / 2, std::min(saturation, 1.0), lightness});
}

}  // namespace bake
