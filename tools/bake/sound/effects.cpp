/*
 * Changes the tone, loudness, pitch and echo of sound samples. Filters and vowels run the samples
 * through one kind of state-variable filter and then give them back their former strength, so that
 * only the tone changes. Fades, strikes and tremolo multiply by a gain worked out from the time,
 * level and flutter by one read from a curve. inRoom mixes in parallel echoes that have been
 * smeared by a chain of all-pass filters.
 */
#include "bake/sound/effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "bake/script.h"

namespace bake::sound {
namespace {

/// A state-variable filter, which stays steady while its frequency moves.
class Filter {
public:
    Filter(Pass pass, double sharpness) : pass_(pass), damping_(1 / sharpness) {}

    double next(double input, double hertz) {
        // tan grows without bound towards half the sampling rate, so the ratio stops at 0.45.
        const double gain = std::tan(std::numbers::pi * std::clamp(hertz / kRate, 0.0, 0.45));
        const double high = (input - (damping_ + gain) * band_ - low_) / (1 + gain * (damping_ + gain));
        const double band = gain * high + band_;
        const double low = gain * band + low_;
        band_ = band + gain * high;
        low_ = low + gain * band;
        // The band peaks at 1 / damping_, so this scales the peak to 1 at any sharpness.
        return pass_ == Pass::Low ? low : pass_ == Pass::High ? high : band * damping_;
    }

private:
    Pass pass_;
    double damping_;
    double band_ = 0, low_ = 0;
};

Samples throughFilter(const Samples& samples, Filter filter, const Curve& hertz) {
    // Hearing the end first lets the filter run on over the seam of a loop.
    const size_t count = samples.size();
    // The last 0.05 seconds, or the whole of a shorter sound, only set the filter's state; the
    // output is dropped.
    for (size_t i = count - std::min(count, sampleCount(0.05)); i < count; ++i) {
        filter.next(samples[i], hertz.at(i, count));
    }
    Samples result(count);
    for (size_t i = 0; i < count; ++i) result[i] = filter.next(samples[i], hertz.at(i, count));
    return result;
}

/// The three lowest resonances of a vowel, in hertz.
const std::array<double, 3>& formants(const std::string& vowel) {
    static const std::map<std::string, std::array<double, 3>> kVowels = {
        {"a", {800, 1250, 2800}}, {"e", {560, 1900, 2650}}, {"i", {320, 2400, 3100}},
        {"o", {500, 860, 2700}},  {"u", {340, 760, 2500}},  {"m", {250, 420, 1100}}};
    const auto found = kVowels.find(vowel);
    if (found == kVowels.end()) throw std::invalid_argument("'" + vowel + "' is none of a, e, i, o, u, m");
    return found->second;
}

/// Multiplies by a gain that depends on the time in seconds.
Samples shaped(Samples samples, const std::function<double(double)>& gain) {
    for (size_t i = 0; i < samples.size(); ++i) samples[i] *= gain(static_cast<double>(i) / kRate);
    return samples;
}

/// A smooth rise from 0 to 1 in `length` seconds.
double rise(double time, double length) {
    // Testing for the end first also makes a length of 0 work: the result is 1 and nothing is
    // divided.
    return time >= length ? 1 : (1 - std::cos(std::numbers::pi * time / length)) / 2;
}

/// The echoes between two walls `delay` samples apart, each duller than the last.
Samples echoes(const Samples& samples, size_t delay, double seconds) {
    // One trip takes delay / kRate seconds, and the trips within `seconds` together bring the
    // level to 0.001. A trip of 0.04 seconds in 2 seconds gives 0.001 to the power of 0.02, about
    // 0.87.
    const double feedback = std::pow(0.001, static_cast<double>(delay) / kRate / seconds);
    Samples result(samples.size());
    double dulled = 0;
    for (size_t i = delay; i < result.size(); ++i) {
        // Blending in 0.7 of the new sample and keeping 0.3 of the old is a low-pass filter, which
        // each trip passes once more.
        dulled = std::lerp(dulled, result[i - delay], 0.7);
        result[i] = samples[i - delay] + feedback * dulled;
    }
    return result;
}

/// An all-pass filter: it smears echoes without colouring them.
Samples diffused(const Samples& samples, size_t delay) {
    Samples result(samples.size());
    for (size_t i = 0; i < result.size(); ++i) {
        result[i] = -0.6 * samples[i] + (i < delay ? 0 : samples[i - delay] + 0.6 * result[i - delay]);
    }
    return result;
}

}  // namespace

Samples filtered(const Samples& samples, Pass pass, const Curve& hertz, double sharpness) {
    return withStrength(throughFilter(samples, {pass, sharpness}, hertz), strength(samples));
}

Samples mouthed(const Samples& samples, const std::string& vowels, double size) {
    // Alternate signs keep neighbouring resonances from cancelling between their peaks.
    constexpr std::array kGains = {1.0, -0.9, 0.6};
    constexpr std::array kSharpnesses = {4.0, 6.0, 9.0};
    Samples result;
    for (size_t i = 0; i < kGains.size(); ++i) {
        std::vector<double> hertz;
        // "a>o" gives each resonance a curve of its own, the first from 800 to 500 hertz at size
        // 1. A size of 2 halves them.
        for (const std::string& vowel : splitOutsideBrackets(vowels, '>'))
            hertz.push_back(formants(vowel)[i] / size);
        mixInto(result, throughFilter(samples, {Pass::Band, kSharpnesses[i]}, Curve(hertz)), 0, kGains[i]);
    }
    return withStrength(result, strength(samples));
}

Samples levelled(Samples samples, const Curve& level) {
    for (size_t i = 0; i < samples.size(); ++i) samples[i] *= level.at(i, samples.size());
    return samples;
}

Samples struck(Samples samples, double attack) {
    const double length = duration(samples);
    return shaped(std::move(samples), [=](double time) {
        // The exponential alone would still be at exp(-4), about 0.018, at the end; the last
        // factor brings it down to 0.
        return rise(time, attack) * std::exp(-4 * time / length) * (1 - time / length);
    });
}

Samples faded(Samples samples, double secondsIn, double secondsOut) {
    const double length = duration(samples);
    return shaped(std::move(samples),
                  [=](double time) { return rise(time, secondsIn) * rise(length - time, secondsOut); });
}

Samples withTremolo(Samples samples, double hertz, double depth) {
    // The gain starts at its lowest, 1 - depth, and swings up to 1.
    return shaped(std::move(samples),
                  [=](double time) { return 1 - depth * (1 + std::cos(kTurn * hertz * time)) / 2; });
}

Samples withFlutter(Samples samples, double hertz, double depth, Dice& dice) {
    const Curve wander = dice.wander(hertz * duration(samples));
    // A wander of 0.5 leaves a sample alone; at depth 1, a wander of 1 doubles it and 0 halves it.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] *= std::pow(4, depth * (wander.at(i, samples.size()) - 0.5));
    return samples;
}

Samples withVibrato(const Samples& samples, double hertz, double semitones) {
    constexpr int kPointsPerWave = 16;
    std::vector<double> speeds;
    for (int i = 0; i <= std::max(0.0, duration(samples) * hertz * kPointsPerWave); ++i) {
        speeds.push_back(interval(semitones * std::sin(kTurn * i / kPointsPerWave)));
    }
    return atSpeed(samples, Curve(speeds));
}

Samples inRoom(const Samples& samples, double amount, double seconds) {
    Samples result = samples;
    result.resize(samples.size() + sampleCount(seconds));
    // The delays are primes, so that their echoes do not pile up into a note.
    Samples reverberation;
    for (const size_t delay : {1021, 1193, 1327, 1481, 1613, 1759, 1901, 2083}) {
        mixInto(reverberation, echoes(result, delay, seconds));
    }
    for (const size_t delay : {557, 347, 211, 83}) reverberation = diffused(reverberation, delay);
    // Levelled to the sound first, so `amount` is a ratio between the two, whatever the delays add
    // up to.
    mixInto(result, withStrength(reverberation, strength(result)), 0, amount);
    return result;
}

}  // namespace bake::sound
