#pragma once

#include <optional>
#include <string>

namespace bake {

/// Red, green and blue from 0 to 1.
struct Colour {
    double r = 0, g = 0, b = 0;

    /// Reads "#rgb" or "#rrggbb".
    static std::optional<Colour> parse(const std::string& text);
    std::string hex() const;
    bool operator==(const Colour&) const = default;
};

/// Gives a shade of `from` (any colour of about its hue) the matching shade of `to`, so that an outline
/// stays darker and a highlight lighter. Other colours come back as they are.
Colour dye(Colour colour, Colour from, Colour to);

}  // namespace bake
