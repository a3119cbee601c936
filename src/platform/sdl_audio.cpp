#include "platform/sdl_audio.h"

#include "engine/log.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
/// Every sound is mono, and effects are held in memory in the output's format.
constexpr int kOutputChannels = 1;
constexpr int kBufferSamples = 1024;
constexpr int kAllChannels = -1;
constexpr int kEndless = -1;

int mixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

void ignoreComplaint(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// Where there is no sound card, ALSA fills the terminal with complaints; our one line says it all.
void hushAlsa() {
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    if (void* setHandler = alsa != nullptr ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr) {
        reinterpret_cast<int (*)(decltype(&ignoreComplaint))>(setHandler)(ignoreComplaint);
    }
}

}  // namespace

SdlAudio::SdlAudio(AssetFolder& folder) : folder_(folder), device_(SDL_INIT_AUDIO) {
    hushAlsa();
    open_ = device_.isRunning() &&
            Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kOutputChannels, kBufferSamples, nullptr, 0) == 0;
    if (open_) {
        Mix_AllocateChannels(kChannels);
    } else {
        engine::logWarning(std::string("no sound device (") + SDL_GetError() + "); playing silently");
    }
}

SdlAudio::~SdlAudio() {
    music_.reset();
    effects_.clear();
    if (open_) Mix_CloseAudio();
}

void SdlAudio::playMusic(const std::string& name) {
    if (!open_) return;
    music_.reset(Mix_LoadMUS(folder_.pathOf(name).c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), kEndless) != 0) folder_.reportBad(name);
}

void SdlAudio::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}

Mix_Chunk* SdlAudio::effect(const std::string& name) {
    const auto [entry, isNew] = effects_.try_emplace(name);
    if (isNew) entry->second.reset(Mix_LoadWAV(folder_.pathOf(name).c_str()));
    if (!entry->second) folder_.reportBad(name);
    return entry->second.get();
}

int SdlAudio::pickChannel(int first, int end) const {
    int oldest = first;
    for (int channel = first; channel < end; ++channel) {
        if (Mix_Playing(channel) == 0) return channel;
        if (playing_[channel] < playing_[oldest]) oldest = channel;
    }
    return oldest;
}

engine::EffectId SdlAudio::playEffect(const std::string& name, bool loop) {
    ++lastId_;
    if (Mix_Chunk* chunk = open_ ? effect(name) : nullptr) {
        const int channel = loop ? pickChannel(0, kLoopChannels) : pickChannel(kLoopChannels, kChannels);
        Mix_PlayChannel(channel, chunk, loop ? kEndless : 0);
        playing_[channel] = lastId_;
    }
    return lastId_;
}

void SdlAudio::stopEffect(engine::EffectId id) {
    for (int channel = 0; channel < kChannels && id != 0; ++channel) {
        if (playing_[channel] == id) Mix_HaltChannel(channel);
    }
}

void SdlAudio::stopAllEffects() {
    if (open_) Mix_HaltChannel(kAllChannels);
}

void SdlAudio::setMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(mixerVolume(volume));
}

void SdlAudio::setEffectsVolume(float volume) {
    if (open_) Mix_Volume(kAllChannels, mixerVolume(volume));
}

void SdlAudio::pause() {
    if (!open_) return;
    Mix_PauseMusic();
    Mix_Pause(kAllChannels);
}

void SdlAudio::resumeEffects() {
    if (open_) Mix_Resume(kAllChannels);
}

void SdlAudio::releaseUnused() {
    const auto isPlaying = [](const Mix_Chunk* chunk) {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk) return true;
        }
        return false;
    };
    // Those that failed to load stay, so that each is reported once.
    std::erase_if(effects_,
                  [&](const auto& entry) { return entry.second && !isPlaying(entry.second.get()); });
}

}  // namespace platform
