#pragma once

#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace platform {

// The sound and text libraries bring some thirty others along, which together would take longer to load
// before the first frame than all else the program does in that time. So they are opened when first
// needed: sound once there is a device to play on, text when a screen first writes some.

/// What the game plays sound with.
struct Mixer {
    decltype(&Mix_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_LoadMUS) loadMusic = nullptr;
    decltype(&Mix_FreeMusic) freeMusic = nullptr;
    decltype(&Mix_PlayMusic) playMusic = nullptr;
    decltype(&Mix_PauseMusic) pauseMusic = nullptr;
    decltype(&Mix_ResumeMusic) resumeMusic = nullptr;
    decltype(&Mix_VolumeMusic) volumeMusic = nullptr;
    decltype(&Mix_LoadWAV_RW) loadEffect = nullptr;
    decltype(&Mix_FreeChunk) freeEffect = nullptr;
    decltype(&Mix_PlayChannelTimed) playChannel = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Pause) pause = nullptr;
    decltype(&Mix_Resume) resume = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_GetChunk) effectOn = nullptr;
};

/// What the game writes text with.
struct Fonts {
    decltype(&TTF_Init) init = nullptr;
    decltype(&TTF_Quit) quit = nullptr;
    decltype(&TTF_OpenFont) open = nullptr;
    decltype(&TTF_CloseFont) close = nullptr;
    decltype(&TTF_RenderUTF8_Blended) render = nullptr;
};

/// Opened on the first call and kept until the program ends; null, with SDL's error set, where the library
/// or one of its functions cannot be found.
const Mixer* mixer();
const Fonts* fonts();

}  // namespace platform
