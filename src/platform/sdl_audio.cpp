/*
 * Plays endless music, and effects on a fixed set of mixer channels. Until start has opened the
 * device, isWaiting keeps the play, stop, volume, pause and resume calls as closures; start runs
 * them in order, and later calls act at once. Without a mixer, mix_ stays null and they do
 * nothing. An effect's id is given out before its channel is chosen, and playing_ holds the id
 * each channel took last, which is how stopEffect finds it.
 */
#include "platform/sdl_audio.h"

#include <utility>

#include "engine/log.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
/// Every sound is mono, and effects are held in memory in the output's format.
constexpr int kOutputChannels = 1;
// At 44100 samples a second, one buffer lasts about 23 milliseconds.
constexpr int kBufferSamples = 1024;
constexpr int kAllChannels = -1;
constexpr int kEndless = -1;
constexpr int kUntimed = -1;

// The fraction is cut off: with SDL_mixer's maximum of 128, 0.7 gives 89.6 and so 89.
int mixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

void ignoreComplaint(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// Where there is no sound card, ALSA fills the terminal with complaints; our one line says it all.
void hushAlsa() {
    // Never unloaded, so that the handler is still set when SDL opens the same library.
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    if (void* setHandler = alsa != nullptr ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr) {
        reinterpret_cast<int (*)(decltype(&ignoreComplaint))>(setHandler)(ignoreComplaint);
    }
}

}  // namespace

SdlAudio::SdlAudio(AssetFolder& folder) : folder_(folder) {}

void SdlAudio::start() {
    if (device_) return;
    hushAlsa();
    // From here isWaiting is false, even if the audio part fails to start, so the calls run below
    // are not kept again.
    device_.emplace(SDL_INIT_AUDIO);
    const Mixer* mix = device_->isRunning() ? mixer() : nullptr;
    const bool isOpen = mix != nullptr && mix->openAudioDevice(kSampleRate, AUDIO_S16SYS, kOutputChannels,
                                                               kBufferSamples, nullptr, 0) == 0;
    if (isOpen) {
        mix_ = mix;
        mix_->allocateChannels(kChannels);
    } else {
        const char* missing = device_->isRunning() && mix == nullptr ? "sound library" : "sound device";
        engine::logWarning(std::string("no ") + missing + " (" + SDL_GetError() + "); playing silently");
    }
    for (const auto& call : std::exchange(waiting_, {})) call();
}

template <class... Parameters, class... Arguments>
bool SdlAudio::isWaiting(void (SdlAudio::*call)(Parameters...), Arguments&&... arguments) {
    if (device_) return false;
    // Copies are kept, because a name passed by reference may be gone by the time start runs the
    // call.
    waiting_.push_back([this, call, ... kept = std::decay_t<Arguments>(std::forward<Arguments>(arguments))] {
        (this->*call)(kept...);
    });
    return true;
}

SdlAudio::~SdlAudio() {
    // Music and effects must be freed while the mixer is still open; device_ is destroyed after
    // this body.
    music_.reset();
    effects_.clear();
    if (mix_ != nullptr) mix_->closeAudio();
}

void SdlAudio::playMusic(const std::string& name) {
    if (isWaiting(&SdlAudio::playMusic, name) || mix_ == nullptr) return;
    // The new music is loaded before the old is freed, and the old stops even when the load fails.
    music_.reset(mix_->loadMusic(folder_.pathOf(name).c_str()));
    if (!music_ || mix_->playMusic(music_.get(), kEndless) != 0) folder_.reportBad(name);
}

void SdlAudio::resumeMusic() {
    if (!isWaiting(&SdlAudio::resumeMusic) && mix_ != nullptr) mix_->resumeMusic();
}

Mix_Chunk* SdlAudio::effect(const std::string& name) {
    const auto [entry, isNew] = effects_.try_emplace(name);
    if (isNew) entry->second.reset(mix_->loadEffect(SDL_RWFromFile(folder_.pathOf(name).c_str(), "rb"), 1));
    if (!entry->second) folder_.reportBad(name);
    return entry->second.get();
}

// Ids grow with each playEffect, so the lowest has played longest: if the busy channels hold 9, 7
// and 12, the one with 7 is taken over.
int SdlAudio::pickChannel(int first, int end) const {
    int oldest = first;
    for (int channel = first; channel < end; ++channel) {
        if (mix_->playing(channel) == 0) return channel;
        if (playing_[channel] < playing_[oldest]) oldest = channel;
    }
    return oldest;
}

engine::EffectId SdlAudio::playEffect(const std::string& name, bool loop) {
    ++lastId_;
    if (!isWaiting(&SdlAudio::play, name, loop, lastId_)) play(name, loop, lastId_);
    return lastId_;
}

// The id is passed in, since lastId_ may have moved on by the time a kept call runs.
void SdlAudio::play(const std::string& name, bool loop, engine::EffectId id) {
    if (Mix_Chunk* chunk = mix_ != nullptr ? effect(name) : nullptr) {
        const int channel = loop ? pickChannel(0, kLoopChannels) : pickChannel(kLoopChannels, kChannels);
        mix_->playChannel(channel, chunk, loop ? kEndless : 0, kUntimed);
        // This replaces the id of a sound cut off here, so that stopping that one later leaves the
        // new one alone.
        playing_[channel] = id;
    }
}

void SdlAudio::stopEffect(engine::EffectId id) {
    if (isWaiting(&SdlAudio::stopEffect, id)) return;
    for (int channel = 0; channel < kChannels && id != 0 && mix_ != nullptr; ++channel) {
        if (playing_[channel] == id) mix_->haltChannel(channel);
    }
}

void SdlAudio::stopAllEffects() {
    if (!isWaiting(&SdlAudio::stopAllEffects) && mix_ != nullptr) mix_->haltChannel(kAllChannels);
}

void SdlAudio::setMusicVolume(float volume) {
    if (!isWaiting(&SdlAudio::setMusicVolume, volume) && mix_ != nullptr)
        mix_->volumeMusic(mixerVolume(volume));
}

void SdlAudio::setEffectsVolume(float volume) {
    if (!isWaiting(&SdlAudio::setEffectsVolume, volume) && mix_ != nullptr)
        mix_->volume(kAllChannels, mixerVolume(volume));
}

void SdlAudio::pause() {
    if (isWaiting(&SdlAudio::pause) || mix_ == nullptr) return;
    mix_->pauseMusic();
    mix_->pause(kAllChannels);
}

void SdlAudio::resumeEffects() {
    if (!isWaiting(&SdlAudio::resumeEffects) && mix_ != nullptr) mix_->resume(kAllChannels);
}

void SdlAudio::releaseUnused() {
    // Freeing a chunk that is playing would cut it off. mix_ needs no check, as effects_ gains
    // entries only once there is a mixer.
    const auto isPlaying = [this](const Mix_Chunk* chunk) {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (mix_->playing(channel) != 0 && mix_->effectOn(channel) == chunk) return true;
        }
        return false;
    };
    // Those that failed to load stay, so that each is reported once.
    std::erase_if(effects_,
                  [&](const auto& entry) { return entry.second && !isPlaying(entry.second.get()); });
}

}  // namespace platform
