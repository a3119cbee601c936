/*
 * Loads the sound and text libraries while the program runs and hands out tables of their
 * functions. `mixer` and `fonts` each pass `openOnce` a file name and a list of lookups, which a
 * `Library` carries out, noting whether all succeed. A table is given out only when complete, so a
 * caller has one null check to make instead of one for each function.
 */
#include "platform/media_libraries.h"

#include <optional>

namespace platform {
namespace {

#ifdef __ANDROID__
constexpr const char* kMixerFile = "libSDL2_mixer.so";
constexpr const char* kFontsFile = "libSDL2_ttf.so";
#else
constexpr const char* kMixerFile = "libSDL2_mixer-2.0.so.0";
constexpr const char* kFontsFile = "libSDL2_ttf-2.0.so.0";
#endif

/// Looks up functions in a library that is never closed, as one linked at start would not be.
class Library {
public:
    explicit Library(const char* file) : object_(SDL_LoadObject(file)), isComplete_(object_ != nullptr) {}

    // `Function` is deduced from the member that is filled, and the cast is unchecked, so `name`
    // must be the very function whose type the header gives that member.
    template <class Function>
    void find(Function& function, const char* name) {
        // After one failure the remaining lookups are skipped, which leaves SDL's error telling of
        // the first thing that went wrong.
        if (isComplete_) function = reinterpret_cast<Function>(SDL_LoadFunction(object_, name));
        isComplete_ = isComplete_ && function != nullptr;
    }
    bool isComplete() const { return isComplete_; }

private:
    void* object_;
    bool isComplete_;
};

/// Opens `file` the first time, and finds in it what `findAll` asks for.
template <class Functions, class FindAll>
const Functions* openOnce(const char* file, FindAll findAll) {
    // Each caller's lambda has its own type, so each gets its own static, set up once even if
    // threads race. `file` counts only on the first call, and a failure is kept too: later calls
    // return null without trying again.
    static const std::optional<Functions> functions = [&]() -> std::optional<Functions> {
        Library library(file);
        Functions found;
        findAll(library, found);
        if (!library.isComplete()) return std::nullopt;
        return found;
    }();
    return functions ? &*functions : nullptr;
}

}  // namespace

const Mixer* mixer() {
    return openOnce<Mixer>(kMixerFile, [](Library& library, Mixer& found) {
        library.find(found.openAudioDevice, "Mix_OpenAudioDevice");
        library.find(found.closeAudio, "Mix_CloseAudio");
        library.find(found.allocateChannels, "Mix_AllocateChannels");
        library.find(found.loadMusic, "Mix_LoadMUS");
        library.find(found.freeMusic, "Mix_FreeMusic");
        library.find(found.playMusic, "Mix_PlayMusic");
        library.find(found.pauseMusic, "Mix_PauseMusic");
        library.find(found.resumeMusic, "Mix_ResumeMusic");
        library.find(found.volumeMusic, "Mix_VolumeMusic");
        library.find(found.loadEffect, "Mix_LoadWAV_RW");
        library.find(found.freeEffect, "Mix_FreeChunk");
        library.find(found.playChannel, "Mix_PlayChannelTimed");
        library.find(found.haltChannel, "Mix_HaltChannel");
        library.find(found.pause, "Mix_Pause");
        library.find(found.resume, "Mix_Resume");
        library.find(found.volume, "Mix_Volume");
        library.find(found.playing, "Mix_Playing");
        library.find(found.effectOn, "Mix_GetChunk");
    });
}

const Fonts* fonts() {
    return openOnce<Fonts>(kFontsFile, [](Library& library, Fonts& found) {
        library.find(found.init, "TTF_Init");
        library.find(found.quit, "TTF_Quit");
        library.find(found.open, "TTF_OpenFont");
        library.find(found.close, "TTF_CloseFont");
        library.find(found.render, "TTF_RenderUTF8_Blended");
    });
}

}  // namespace platform
