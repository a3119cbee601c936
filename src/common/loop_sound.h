#pragma once

#include <string>

namespace game {

/// Starts the sound of a working tool unless one is running, so it may be called on every finger move.
void Start_Loop_Sound(const std::string& file);
void Stop_Loop_Sound();

}  // namespace game
