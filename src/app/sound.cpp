#include "app/sound.h"

#include "app/store_keys.h"
#include "engine/log.h"

namespace game {

bool isMusicOn() {
    return store().getBool(key::kMusicOn, true);
}

bool areEffectsOn() {
    return store().getBool(key::kEffectsOn, true);
}

void applyMusicSwitch() {
    engine::Audio& audio = engine::services().audio;
    audio.setMusicVolume(isMusicOn() ? 1 : 0);
    if (!isMusicOn()) return;
    engine::logDebug("IS_BackGround_Sound= TRUE");
    // Music that was off when the game came back from the background is still paused.
    audio.resumeMusic();
}

void applyEffectsSwitch() {
    engine::logDebug(areEffectsOn() ? "IS_VFX_Sound = TRUE" : "IS_VFX_Sound = FALSE");
    engine::services().audio.setEffectsVolume(areEffectsOn() ? 1 : 0);
}

engine::EffectId playEffect(const std::string& file) {
    return areEffectsOn() ? engine::services().audio.playEffect(file, false) : 0;
}

}  // namespace game
