/*
 * Supplies the arithmetic that the sources, steps and mastering build on: curves, repeatable
 * chance, levels, mixing and resampling. Times come in as seconds and become sample counts in one
 * place, which also rejects negative ones. Changes of pitch go through the resampler, so they
 * change the length as well.
 */
#include "bake/sound/samples.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "bake/script.h"

namespace bake::sound {
namespace {

/// A tape that slows towards a standstill would never reach its end.
constexpr double kLeastSpeed = 0.02;

/// Reads between samples through a windowed sinc. `band` below 1 drops the highest frequencies, which
/// would come back as whistles when the sound is sped up.
double readBetween(const Samples& samples, double position, double band) {
    // The sinc is cut off after six zero crossings on either side. A `band` of 0.5 makes it twice
    // as wide, so it reaches 12 samples instead of 6.
    const double reach = 6 / band;
    // Clamped before the cast, as a negative position has no unsigned value.
    const auto first = static_cast<size_t>(std::max(0.0, std::ceil(position - reach)));
    const size_t end = std::min(samples.size(), static_cast<size_t>(position + reach) + 1);
    double sum = 0;
    for (size_t i = first; i < end; ++i) {
        const double distance = static_cast<double>(i) - position;
        const double angle = std::numbers::pi * band * distance;
        const double window = 1 - distance * distance / (reach * reach);
        // The squared window falls smoothly to 0 at `reach`. The sinc is 1 at its centre, where
        // the division would be 0 / 0.
        sum += samples[i] * window * window * (angle == 0 ? 1 : std::sin(angle) / angle);
    }
    // A wider sinc adds up more samples; this brings the level back.
    return sum * band;
}

}  // namespace

Curve Curve::parse(const std::string& text) {
    std::vector<double> points;
    for (const std::string& point : splitOutsideBrackets(text, '>')) points.push_back(toNumber(point));
    return Curve(points);
}

// For "200>900>400", index 25 of 100 gives place 0.5 and so 550. From `count` on, the last point
// holds. There must be at least one point and a `count` above 0.
double Curve::at(double index, size_t count) const {
    const size_t last = points_.size() - 1;
    const double place = index / static_cast<double>(count) * static_cast<double>(last);
    const auto before = static_cast<size_t>(place);
    if (before >= last) return points_.back();
    return std::lerp(points_[before], points_[before + 1], place - static_cast<double>(before));
}

// The standard fixes the engine's sequence but not that of its ready-made distributions, so
// scaling by hand keeps the results the same across libraries.
double Dice::between(double low, double high) {
    return std::lerp(low, high, static_cast<double>(engine_()) / std::minstd_rand::max());
}

// There are at least two points, so zero or fewer turns give a level line.
Curve Dice::wander(double turns) {
    std::vector<double> points(static_cast<size_t>(std::max(turns, 0.0)) + 2);
    for (double& point : points) point = between(-1, 1);
    points.back() = points.front();
    return Curve(points);
}

size_t sampleCount(double seconds) {
    if (seconds < 0) throw std::invalid_argument("a time cannot be negative");
    return static_cast<size_t>(std::lround(seconds * kRate));
}

double duration(const Samples& samples) {
    return static_cast<double>(samples.size()) / kRate;
}

double strength(const Samples& samples) {
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return energy == 0 ? 0 : std::sqrt(energy / static_cast<double>(samples.size()));
}

// Silence is returned as it is, since no gain could raise it.
Samples withStrength(Samples samples, double wanted) {
    const double present = strength(samples);
    if (present == 0) return samples;
    for (double& sample : samples) sample *= wanted / present;
    return samples;
}

// `whole` never gets shorter, and even an empty `part` extends it to `start`.
void mixInto(Samples& whole, const Samples& part, double start, double gain) {
    const size_t offset = sampleCount(start);
    whole.resize(std::max(whole.size(), offset + part.size()));
    for (size_t i = 0; i < part.size(); ++i) whole[offset + i] += gain * part[i];
}

Samples atSpeed(const Samples& samples, const Curve& speed) {
    Samples result;
    for (double position = 0; position < static_cast<double>(samples.size());) {
        // The curve runs along the source, not the result: "1>2" reaches 1.5 halfway through the
        // samples that are read.
        const double step = speed.at(position, samples.size());
        if (step < kLeastSpeed) throw std::invalid_argument("the speed is too low");
        // At a step of 2 the band is halved; slower than normal it stays at 1.
        result.push_back(readBetween(samples, position, std::min(1.0, 1 / step)));
        position += step;
    }
    return result;
}

double interval(double semitones) {
    return std::exp2(semitones / 12);
}

}  // namespace bake::sound
