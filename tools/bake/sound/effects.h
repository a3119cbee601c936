#pragma once

#include "bake/sound/samples.h"

/// What shapes a single sound. Filters change its colour and keep its strength.
namespace bake::sound {

enum class Pass { Low, Band, High };

/// The greater the `sharpness`, the narrower the band and the more the filter rings.
Samples filtered(const Samples& samples, Pass pass, const Curve& hertz, double sharpness);

/// The resonances of a mouth that moves through vowels, "m>a>u". A `size` of 1 is a grown-up's.
Samples mouthed(const Samples& samples, const std::string& vowels, double size);

Samples levelled(Samples samples, const Curve& level);

/// Rises for `attack` seconds and has died away by its end, like something struck.
Samples struck(Samples samples, double attack);

Samples faded(Samples samples, double secondsIn, double secondsOut);

/// Regular dips in level; a `depth` of 1 reaches silence.
Samples withTremolo(Samples samples, double hertz, double depth);

/// Irregular ones, about `hertz` a second.
Samples withFlutter(Samples samples, double hertz, double depth, Dice& dice);

Samples withVibrato(const Samples& samples, double hertz, double semitones);

/// Adds `amount` of reverberation that lasts for `seconds`.
Samples inRoom(const Samples& samples, double amount, double seconds);

}  // namespace bake::sound
