/*
 * Generates raw waveforms sample by sample and scales each to the common strength. Pitched sources
 * add up a phase counted in turns, so the wave stays unbroken while its frequency glides.
 */
#include "bake/sound/sources.h"

#include <cmath>

namespace bake::sound {
namespace {

/// A ramp from -1 to 1 whose jump is rounded over two samples; a sharp one would alias.
double sawtooth(double phase, double step) {
    // The jump lies where `phase` wraps from 1 to 0. The corrections bring both sides to 0 there
    // and fade out one `step` away.
    const double ramp = 2 * phase - 1;
    if (phase < step) return ramp + std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return ramp - std::pow(1 - (1 - phase) / step, 2);
    return ramp;
}

}  // namespace

Samples tone(double seconds, const Curve& hertz) {
    Samples samples(sampleCount(seconds));
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = std::sin(kTurn * phase);
        phase += hertz.at(i, samples.size()) / kRate;
    }
    return withStrength(samples, 1);
}

Samples buzz(double seconds, const Curve& hertz, double roughness, Dice& dice) {
    // Jitter is drawn before shimmer; swapping them would change the baked sounds.
    const Curve jitter = dice.wander(seconds * 90);
    const Curve shimmer = dice.wander(seconds * 140);
    Samples samples(sampleCount(seconds));
    const size_t count = samples.size();
    // The ramp crosses 0 here, so the buzz starts without a click.
    double phase = 0.5;
    for (size_t i = 0; i < count; ++i) {
        // At a roughness of 1 the pitch strays by up to 3 semitones either way.
        const double step = hertz.at(i, count) * interval(3 * roughness * jitter.at(i, count)) / kRate;
        samples[i] = sawtooth(phase, step) * (1 + roughness * shimmer.at(i, count));
        phase = std::fmod(phase + step, 1);
    }
    return withStrength(samples, 1);
}

Samples noise(double seconds, Dice& dice) {
    Samples samples(sampleCount(seconds));
    for (double& sample : samples) sample = dice.between(-1, 1);
    return withStrength(samples, 1);
}

}  // namespace bake::sound
