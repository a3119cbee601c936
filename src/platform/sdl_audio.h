#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>

#include "engine/services.h"
#include "platform/asset_folder.h"
#include "platform/media_libraries.h"
#include "platform/sdl_handle.h"

namespace platform {

/// Plays through SDL_mixer. Without a sound device, or without the library, it says so once and every call
/// does nothing.
class SdlAudio : public engine::Audio {
public:
    explicit SdlAudio(AssetFolder& folder);
    ~SdlAudio() override;

    /// Opens the device, then does what was asked of it until now, in the same order. Loading the sound
    /// library takes longer than a frame, so a program calls this once its first frame is on the screen.
    void start();

    void playMusic(const std::string& name) override;
    void resumeMusic() override;
    engine::EffectId playEffect(const std::string& name, bool loop) override;
    void stopEffect(engine::EffectId id) override;
    void stopAllEffects() override;
    void setMusicVolume(float volume) override;
    void setEffectsVolume(float volume) override;
    void pause() override;
    void resumeEffects() override;
    void releaseUnused() override;

private:
    static constexpr int kChannels = 32;
    /// The first channels are for loops alone, so that no shower of short effects can crowd one out.
    static constexpr int kLoopChannels = 4;

    static void freeMusic(Mix_Music* music) { mixer()->freeMusic(music); }
    static void freeEffect(Mix_Chunk* effect) { mixer()->freeEffect(effect); }

    /// True, having kept the call for later, until the device has been opened.
    template <class... Parameters, class... Arguments>
    bool isWaiting(void (SdlAudio::*call)(Parameters...), Arguments&&... arguments);
    void play(const std::string& name, bool loop, engine::EffectId id);
    Mix_Chunk* effect(const std::string& name);
    /// A silent channel of the range, or else the one that has played longest.
    int pickChannel(int first, int end) const;

    AssetFolder& folder_;
    std::optional<SdlPart> device_;
    std::vector<std::function<void()>> waiting_;
    /// Null while there is no sound.
    const Mixer* mix_ = nullptr;
    Handle<Mix_Music, freeMusic> music_;
    std::map<std::string, Handle<Mix_Chunk, freeEffect>> effects_;
    std::array<engine::EffectId, kChannels> playing_{};
    engine::EffectId lastId_ = 0;
};

}  // namespace platform
