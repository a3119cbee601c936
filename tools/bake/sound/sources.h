#pragma once

#include "bake/sound/samples.h"

/// Raw material. Each source has a strength of 1, so that levels in recipes can be compared.
namespace bake::sound {

Samples tone(double seconds, const Curve& hertz);

/// A sawtooth, for throats and motors. `roughness`, from 0 to 1, unsteadies its pitch and level.
Samples buzz(double seconds, const Curve& hertz, double roughness, Dice& dice);

Samples noise(double seconds, Dice& dice);

/// English words, spoken to the tune of `hertz` and `slowness` times as slowly as usual.
Samples speech(const std::string& text, const Curve& hertz, double slowness);

}  // namespace bake::sound
