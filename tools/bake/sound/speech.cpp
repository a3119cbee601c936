#include <flite/flite.h>

#include <algorithm>
#include <cstdlib>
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

/// Shortens the pauses that open and close an utterance to a margin that is safe for its faintest sounds.
Samples withoutPauses(const cst_wave& wave, const cst_relation& phones) {
    constexpr double kMargin = 0.05;
    const auto sampleAt = [&](double seconds) {
        return wave.samples + std::clamp(static_cast<int>(seconds * wave.sample_rate), 0, wave.num_samples);
    };
    return {sampleAt(item_feat_float(phones.head, "end") - kMargin),
            sampleAt(item_feat_float(item_prev(phones.tail), "end") + kMargin)};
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
    const cst_relation* phones = utt_relation(utterance.get(), "Segment");
    if (phones->head == phones->tail) throw std::invalid_argument("there is nothing to say");

    cst_cg_db* model = val_cg_db(feat_val(utterance->features, "cg_db"));
    const cst_track* voicing = val_track(feat_val(utterance->features, "str_track"));
    const Owned<cst_track> track(mlpg(val_track(feat_val(utterance->features, "param_track")), model),
                                 delete_track);
    retune(*track, hertz);
    const Owned<cst_wave> wave(mlsa_resynthesis(track.get(), voicing, model, nullptr, 0), delete_wave);

    return withStrength(atSpeed(withoutPauses(*wave, *phones), Curve({1.0 * wave->sample_rate / kRate})), 1);
}

}  // namespace bake::sound
