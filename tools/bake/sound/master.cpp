/*
 * Brings a rendered sound to its final shape and level, and encodes it as a mono MP3. Mastering
 * first closes the loop or fades the ends, and only then measures loudness and peak, because both
 * of those steps change the level. One gain is then applied to the whole sound, so its inner
 * balance stays as it was.
 */
#include "bake/sound/master.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <mutex>

#include "bake/sound/effects.h"

namespace bake::sound {
namespace {

constexpr double kEffectLoudness = -19;
/// Encoding can raise a peak a little; it must stay under -3 dB.
constexpr double kHighestPeak = -4.5;
constexpr int kKilobitsPerSecond = 128;

// For amplitudes, not energies, hence 20: -20 dB gives 0.1.
double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

Samples looped(const Samples& samples, double seconds) {
    Samples loop(sampleCount(seconds));
    // This must come before the remainder below, which a loop of no samples would turn into a
    // division by zero. It also leaves room for the search through the last 0.02 seconds.
    if (seconds < 0.1) throw std::invalid_argument("the loop is too short");
    // In a loop of 2 seconds, sample 88200 is added to sample 0. A sound shorter than the loop
    // leaves silence at the end.
    for (size_t i = 0; i < samples.size(); ++i) loop[i % loop.size()] += samples[i];

    // Begin at the quietest moment near by, so that the very first round starts without a click.
    const auto noiseAt = [&](size_t i) { return std::hypot(loop[i - 1], loop[i]); };
    size_t start = loop.size() - 1;
    for (size_t i = loop.size() - sampleCount(0.02); i < loop.size(); ++i) {
        if (noiseAt(i) <= noiseAt(start)) start = i;
    }
    std::rotate(loop.begin(), loop.begin() + static_cast<ptrdiff_t>(start), loop.end());
    return loop;
}

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

Encoder makeEncoder() {
    // Setting up an encoder fills tables that all of them share.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    Encoder lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), kRate);
    lame_set_out_samplerate(lame.get(), kRate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_brate(lame.get(), kKilobitsPerSecond);
    lame_set_quality(lame.get(), 5);
    if (lame_init_params(lame.get()) < 0) throw std::runtime_error("the MP3 encoder cannot be set up");
    return lame;
}

}  // namespace

Samples mastered(Samples samples, const Finish& finish) {
    // Put this way round, the test catches NaN as well. Empty samples have a strength of 0 and
    // stop here too.
    if (!(strength(samples) > 0)) throw std::invalid_argument("the sound is silent");
    samples = finish.loop ? looped(samples, *finish.loop) : faded(std::move(samples), 0.002, 0.02);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The smaller gain wins. A sound at -25 dB wants 6 dB more, a factor of 2, but a peak of 0.5
    // allows only 0.596 / 0.5 = 1.19, so it stays quieter than the target.
    const double gain = std::min(fromDecibels(kEffectLoudness - finish.quieter - loudness(samples)),
                                 fromDecibels(kHighestPeak) / std::max(-lowest, highest));
    return levelled(std::move(samples), Curve({gain}));
}

double loudness(const Samples& samples) {
    const size_t window = sampleCount(0.2);
    Samples energies(samples.size());
    double bass = 0;
    double sum = 0;
    double most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // A simple low-pass follows what lies below about 150 Hz; subtracting it leaves the rest
        // to be measured.
        bass += (samples[i] - bass) * kTurn * 150 / kRate;
        energies[i] = std::pow(samples[i] - bass, 2);
        // A running sum: each new energy enters and the one that is a window old leaves. A sound
        // shorter than the window is measured as if silence followed it.
        sum += energies[i] - (i < window ? 0 : energies[i - window]);
        most = std::max(most, sum);
    }
    return 10 * std::log10(most / static_cast<double>(window));
}

void saveMp3(const Samples& samples, const fs::path& file) {
    const Encoder lame = makeEncoder();
    const int count = static_cast<int>(samples.size());
    const int room = count + count / 4 + 16384;
    std::vector<unsigned char> bytes(room);
    const int body =
        lame_encode_buffer_ieee_double(lame.get(), samples.data(), samples.data(), count, bytes.data(), room);
    // A failed encoding skips the flush and passes its negative code on, so one test covers both
    // calls. The flush has to come before the header is fetched, since the header describes the
    // finished stream.
    const int rest = body < 0 ? body : lame_encode_flush(lame.get(), bytes.data() + body, room - body);
    if (rest < 0) throw std::runtime_error("cannot be encoded");
    // The encoder has left the first frame blank for the header.
    lame_get_lametag_frame(lame.get(), bytes.data(), bytes.size());

    std::ofstream out(file, std::ios::binary);
    if (!out.write(reinterpret_cast<const char*>(bytes.data()), body + rest))
        throw std::runtime_error("cannot write");
}

}  // namespace bake::sound
