#pragma once

#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace bake::sound {

constexpr int kRate = 44100;
constexpr double kTurn = 2 * std::numbers::pi;

/// One channel at `kRate`; full scale is 1.
using Samples = std::vector<double>;

/// A value that glides through evenly spaced points in the course of a sound, written "200>900>400".
class Curve {
public:
    explicit Curve(std::vector<double> points) : points_(std::move(points)) {}
    static Curve parse(const std::string& text);

    /// The value `index` steps along a way of `count`.
    double at(double index, size_t count) const;

private:
    std::vector<double> points_;
};

/// Chance that falls the same way in every bake.
class Dice {
public:
    double between(double low, double high);

    /// A curve that strays between -1 and 1, turning `turns` times, and ends where it began.
    Curve wander(double turns);

private:
    std::minstd_rand engine_;
};

size_t sampleCount(double seconds);
double duration(const Samples& samples);

/// The root mean square.
double strength(const Samples& samples);
Samples withStrength(Samples samples, double wanted);

/// Adds `part` to `whole` from `start` seconds on, making room as needed.
void mixInto(Samples& whole, const Samples& part, double start = 0, double gain = 1);

/// Plays the samples at a varying speed, like a tape: 2 is an octave up and half as long.
Samples atSpeed(const Samples& samples, const Curve& speed);

/// The ratio of frequencies that many semitones apart.
double interval(double semitones);

}  // namespace bake::sound
