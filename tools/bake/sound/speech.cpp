#include <flite/flite.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

#include "bake/sound/sources.h"

extern "C" {
#include <flite/cst_cg.h>
cst_voice* register_cmu_us_slt(const char* folder);
}

namespace bake::sound {
namespace {

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Flite reads out like a newsreader. This gives the voiced frames, whose first channel is their pitch,
/// the tune that the recipe asks for.
void retune(cst_track& track, const Curve& hertz) {
    std::vector<float*> voiced;
    for (int i = 0; i < track.num_frames; ++i) {
        if (track.frames[i][0] > 0) voiced.push_back(track.frames[i]);
    }
    for (size_t i = 0; i < voiced.size(); ++i) *voiced[i] = static_cast<float>(hertz.at(i, voiced.size()));
}

/// Shortens the pauses around the words to a margin that is safe for their faintest sounds.
Samples withoutPauses(const Samples& samples) {
    const auto heard = [floor = strength(samples) / 25](double sample) { return std::abs(sample) > floor; };
    const auto margin = static_cast<ptrdiff_t>(sampleCount(0.05));
    const auto first = std::ranges::find_if(samples, heard);
    const auto end = std::find_if(samples.rbegin(), samples.rend(), heard).base();
    if (first >= end) throw std::invalid_argument("there is nothing to say");
    return {std::ranges::prev(first, margin, samples.begin()), std::ranges::next(end, margin, samples.end())};
}

}  // namespace

Samples speech(const std::string& text, const Curve& hertz, double slowness) {
    // Flite keeps its state in globals, and takes its hiss from rand().
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    static cst_voice* const voice = register_cmu_us_slt(nullptr);
    std::srand(1);

    feat_set_float(voice->features, "duration_stretch", static_cast<float>(slowness));
    const Owned<cst_utterance> utterance(flite_synth_text(text.c_str(), voice), delete_utterance);
    if (!utterance || !feat_present(utterance->features, "param_track")) {
        throw std::invalid_argument("cannot say '" + text + "'");
    }
    cst_cg_db* model = val_cg_db(feat_val(utterance->features, "cg_db"));
    const cst_track* voicing = val_track(feat_val(utterance->features, "str_track"));
    const Owned<cst_track> track(mlpg(val_track(feat_val(utterance->features, "param_track")), model),
                                 delete_track);
    retune(*track, hertz);
    const Owned<cst_wave> wave(mlsa_resynthesis(track.get(), voicing, model, nullptr, 0), delete_wave);

    const Samples spoken(wave->samples, wave->samples + wave->num_samples);
    return withStrength(withoutPauses(atSpeed(spoken, Curve({1.0 * wave->sample_rate / kRate}))), 1);
}

}  // namespace bake::sound
