/*
 * Keeps at most one looping effect, by a flag and a handle.
 */
#include "common/loop_sound.h"

#include "app/globals.h"
#include "app/sound.h"

namespace game {

void Start_Loop_Sound(const std::string& file) {
    if (Is_Effect_Sound_Playing) return;
    // Set even with effects off, so switching them on mid-stroke starts nothing.
    Is_Effect_Sound_Playing = true;
    if (areEffectsOn()) Effect_sound = engine::services().audio.playEffect(file, true);
}

void Stop_Loop_Sound() {
    Is_Effect_Sound_Playing = false;
    engine::services().audio.stopEffect(Effect_sound);
}

}  // namespace game
