#pragma once

#include <string>

#include "engine/services.h"

namespace game {

bool isMusicOn();
bool areEffectsOn();

/// The switches act through the volumes; these bring a volume in line with its stored switch.
void applyMusicSwitch();
void applyEffectsSwitch();

/// Plays once, unless effects are off; then the id is 0.
engine::EffectId playEffect(const std::string& file);

}  // namespace game
