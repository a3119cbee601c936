/*
 * Measures the game's baked MP3 files and bakes small scores to test the sound recipes. The
 * shipped sounds are decoded once, on the first call of gameSounds, and then shared by the tests
 * of level, clicks, loops and length; they must have been baked beforehand, since those tests only
 * read them. Short helpers cut out a stretch or reduce it to one number, such as its peak or
 * pitch. The SoundBaking tests use a Workshop of their own and decode its output in the same way
 * or look at the complaint.
 */
#include <lame/lame.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>

#include "bake/script.h"
#include "bake/sound/master.h"
#include "workshop.h"

namespace bake::sound {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// The louder of these two sets the level that the effects must exceed.
const std::string kMusic = "GlimmerwoodiaStarlite_BG.mp3";
const std::string kJungle = "jungle_Environment.mp3";

/// What the game plays round and round.
const std::set<std::string> kLoops = {kMusic,
                                      "BrushRub.mp3",
                                      "Bubble_playing.mp3",
                                      "Cream_playing.mp3",
                                      "Drying_Playing.mp3",
                                      "Fish.mp3",
                                      "flour_add.mp3",
                                      "GlimmerwoodiaHairDryer.mp3",
                                      "Lazer.mp3",
                                      "lotion_Applying.mp3",
                                      "rubbing.mp3",
                                      "shower.mp3",
                                      "shower_playing.mp3",
                                      "steam_playing.mp3",
                                      "towel_playing.mp3",
                                      "trimmer sound.mp3",
                                      "trimmer.mp3",
                                      "WaterPaur.mp3",
                                      "wrap_Pato.mp3"};

/// The samples as a gapless player gives them: without the padding that the file's header declares.
Samples decode(const fs::path& file) {
    constexpr int kDecoderDelay = 529;
    std::string bytes = readFile(file);
    const std::unique_ptr<hip_global_flags, decltype(&hip_decode_exit)> decoder(hip_decode_init(),
                                                                                hip_decode_exit);
    // An MP3 frame holds at most 1152 samples a channel. Both channels are written to this one
    // buffer, so one sample remains for each instant.
    std::array<short, 1152> frame{};
    mp3data_struct format{};
    int delay = -1;
    int padding = -1;
    Samples samples;
    // The decoder takes in the whole file at once, then hands out a frame a call, with pauses at headers.
    for (int size = static_cast<int>(bytes.size()), pauses = 0; pauses < 4; size = 0) {
        const int count = hip_decode1_headersB(decoder.get(), reinterpret_cast<unsigned char*>(bytes.data()),
                                               size, frame.data(), frame.data(), &format, &delay, &padding);
        // The count of pauses is not set back when samples follow, so the fourth call without
        // samples ends the loop, and so does a fourth error.
        if (count <= 0) ++pauses;
        for (int i = 0; i < count; ++i) samples.push_back(frame[i] / 32768.0);
    }
    // The delay stays negative without the header. A padding shorter than the decoder's own delay
    // would put the end of the cut beyond the samples.
    if (delay < 0 || padding < kDecoderDelay)
        throw std::runtime_error(file.string() + " has no gapless header");
    // The decoder's delay shifts the sound later, so it is added at the front and taken off the
    // padding at the back. With a delay of 576 and a padding of 1000, 1105 samples go from the
    // front and 471 from the back.
    return {samples.begin() + delay + kDecoderDelay, samples.end() - padding + kDecoderDelay};
}

const std::map<std::string, Samples>& gameSounds() {
    static const auto sounds = [] {
        std::map<std::string, Samples> decoded;
        for (const Recipe& recipe : Script::load(ASSET_SOURCES, ".sound").recipes) {
            decoded[recipe.output] = decode(fs::path(BAKED_ASSETS) / recipe.output);
        }
        return decoded;
    }();
    return sounds;
}

double peak(const Samples& samples) {
    // The projection only steers the search; what comes back is the sample with its sign, hence
    // the outer abs. There must be at least one sample.
    return std::abs(std::ranges::max(samples, {}, [](double sample) { return std::abs(sample); }));
}

// Neither this nor tail checks the length, so the samples must last at least the given time.
Samples head(const Samples& samples, double seconds) {
    return {samples.begin(), samples.begin() + static_cast<ptrdiff_t>(sampleCount(seconds))};
}

Samples tail(const Samples& samples, double seconds) {
    return {samples.end() - static_cast<ptrdiff_t>(sampleCount(seconds)), samples.end()};
}

/// The sharpest bend of the waveform, which is what a click is.
double sharpestBend(const Samples& samples) {
    double most = 0;
    for (size_t i = 2; i < samples.size(); ++i) {
        // A steady slope gives 0, as 0, 0.1, 0.2 does, while a jump such as 0, 0, 0.5 gives 0.5.
        most = std::max(most, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
    }
    return most;
}

double quietestMoment(const Samples& samples) {
    // A window of 40 ms moves on by a quarter of its length, so a short hole cannot hide across
    // the border of two windows. Sounds shorter than one window give the strength of the whole.
    constexpr int kMoment = kRate / 25;
    double least = strength(samples);
    for (auto start = samples.begin(); samples.end() - start >= kMoment; start += kMoment / 4) {
        least = std::min(least, strength({start, start + kMoment}));
    }
    return least;
}

/// Of a pure tone.
double hertz(const Samples& samples) {
    int waves = 0;
    // Counts the rises through zero, one a wave: 44 of them in 0.1 seconds make 440.
    for (size_t i = 1; i < samples.size(); ++i) waves += samples[i - 1] < 0 && samples[i] >= 0 ? 1 : 0;
    return waves / duration(samples);
}

TEST(GameSounds, LeaveHeadroomAndNeitherStartNorEndWithAClick) {
    for (const auto& [name, samples] : gameSounds()) {
        EXPECT_LT(20 * std::log10(peak(samples)), -3) << name;
        EXPECT_LT(std::abs(samples.front()), 0.03) << name;
        // The end of a loop runs on into its beginning, so it need not fade to silence.
        if (!kLoops.contains(name)) {
            EXPECT_LT(peak(tail(samples, 0.003)), 0.005) << name;
        }
    }
}

TEST(GameSounds, EffectsAreAboutEquallyLoudAndTheBackgroundLiesUnderThem) {
    const double background = std::max(loudness(gameSounds().at(kMusic)), loudness(gameSounds().at(kJungle)));
    EXPECT_GT(background, -32);
    for (const auto& [name, samples] : gameSounds()) {
        if (name == kMusic || name == kJungle) continue;
        // The effects may lie between -26 and -18. The background has no upper limit of its own,
        // so each effect is also compared with it directly.
        EXPECT_NEAR(loudness(samples), -22, 4) << name;
        EXPECT_GT(loudness(samples), background) << name;
    }
}

TEST(GameSounds, LoopsHaveNoClickOrHoleAtTheSeam) {
    for (const std::string& name : kLoops) {
        const Samples& loop = gameSounds().at(name);
        // The loop's end with its beginning laid after it, as it is heard when the loop comes
        // round.
        Samples seam = tail(loop, 0.1);
        mixInto(seam, head(loop, 0.1), 0.1);
        // The stretch from 20% to 80% of the loop, seconds 2 to 8 of a loop of 10, serves as the
        // measure and keeps clear of both ends.
        const Samples middle = tail(head(loop, 0.8 * duration(loop)), 0.6 * duration(loop));
        // Drops click and strokes have gaps between them anyway; the seam must not stand out.
        EXPECT_LT(sharpestBend(seam), 1.5 * sharpestBend(middle)) << name;
        EXPECT_GT(quietestMoment(seam), quietestMoment(middle) / 3) << name;
    }
}

TEST(GameSounds, TheMusicIsLongEnoughNotToNag) {
    EXPECT_GE(duration(gameSounds().at(kMusic)), 45);
}

TEST(SoundBaking, PlaysAScoreInTuneAndLoopsAtItsExactLength) {
    const Workshop workshop;
    // At half a second a beat, A4 and its rest fill the first second, F#5 begins at 1 and Bb3 at
    // 1.5. The tone is given at 523.25 and has to be moved to the pitch of each note.
    workshop.write("a.sound", "a.mp3 = tone 0.2 523.25 | fade 0.01 | play 0.5,\nA4 .,\nF#5 Bb3 | loop 2");
    workshop.bake();
    const Samples tune = decode(workshop.baked("a.mp3"));
    ASSERT_EQ(tune.size(), 2 * kRate);
    for (const auto& [until, pitch] : std::map<double, double>{{0.13, 440}, {1.13, 740}, {1.63, 233}}) {
        // Each window is 0.1 seconds long and begins 0.03 after its note. One wave more or less
        // then shifts the result by about 10 hertz, which the tolerance of 11 allows for.
        EXPECT_NEAR(hertz(tail(head(tune, until), 0.1)), pitch, 11);
    }
    // From 0.4 to 0.9 the tone is over and the rest must be silent.
    EXPECT_LT(peak(tail(head(tune, 0.9), 0.5)), 0.001);
}

TEST(SoundBaking, GivesTheSameBytesWhateverIsBakedAlongside) {
    const Workshop workshop;
    // The four recipes differ in nothing but the file's name, so noise or scattering that drew on
    // a state shared between outputs would show as different bytes.
    workshop.write("a.sound", "for n in 1..4\n{n}.mp3 = say \"yes\" 300 + (noise 0.1 | scatter 3 1 2)\nend");
    workshop.bake();
    for (const char* name : {"2.mp3", "3.mp3", "4.mp3"}) {
        // Comparing inside EXPECT_TRUE keeps the raw bytes of the files out of a failure message.
        EXPECT_TRUE(readFile(workshop.baked(name)) == readFile(workshop.baked("1.mp3"))) << name;
    }
}

TEST(SoundBaking, NamesTheLineAndTheReasonOfABadRecipe) {
    const std::map<std::string, std::string> faults = {
        {"gong", "nothing is called 'gong'"},
        {"tone 1 440 | wobble", "no step called 'wobble'"},
        {"tone 1 440>high", "'high' is not a number"},
        {"tone 1 440 | play 1 H4", "'H4' is not a note"},
        {"tone 1 440 | play 1 C4 ., D4, E4 .", "bar 2 is not as long"},
        {"buzz 1 200 | mouth y", "'y' is none of"},
        {"noise 1 | speed 1>0", "speed is too low"},
        {"noise 1 | level 0", "silent"},
        {"say \"\" 200", "nothing to say"},
    };
    for (const auto& [formula, reason] : faults) {
        const Workshop workshop;
        workshop.write("bad.sound", "\na.mp3 = " + formula);
        EXPECT_THAT(workshop.complaint(), AllOf(HasSubstr("bad.sound:2"), HasSubstr(reason))) << formula;
    }
}

}  // namespace
}  // namespace bake::sound
