#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>

#include "engine/services.h"
#include "platform/asset_folder.h"
#include "platform/sdl_handle.h"

namespace platform {

/// Plays through SDL_mixer. Without a sound device it says so once and every call does nothing.
class SdlAudio : public engine::Audio {
public:
    explicit SdlAudio(AssetFolder& folder);
    ~SdlAudio() override;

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

    Mix_Chunk* effect(const std::string& name);
    /// A silent channel of the range, or else the one that has played longest.
    int pickChannel(int first, int end) const;

    AssetFolder& folder_;
    SdlPart device_;
    bool open_ = false;
    Handle<Mix_Music, Mix_FreeMusic> music_;
    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> effects_;
    std::array<engine::EffectId, kChannels> playing_{};
    engine::EffectId lastId_ = 0;
};

}  // namespace platform
