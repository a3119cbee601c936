#pragma once

// Every key of the store, and the one way to write them.

#include <string>
#include <vector>

#include "engine/services.h"

namespace game {

namespace key {

inline constexpr const char* kFirstRunDone = "temp";
inline constexpr const char* kRated = "Rate_Once";
inline constexpr const char* kMusicOn = "IS_BackGround_Sound";
inline constexpr const char* kEffectsOn = "IS_VFX_Sound";
inline constexpr const char* kLanguage = "set_language";
inline constexpr const char* kPuzzle = "GlimmerwoodiaPuzzleView_NO";
// These two are written but never read.
inline constexpr const char* kUnusedPuzzle = "PuzzleView_NO";
inline constexpr const char* kUnusedLockLevel = "chack_lock_level";

std::string animalLevelOpen(int animal, int level);

// True once the item has been unlocked, whatever the key's spelling suggests.
std::string animalItem(int animal, int category, int item);
std::string makeUpItem(int category, int item);
std::string nailItem(int category, int item);
std::string dressUpItem(int category, int item);
std::string necklaceItem(int design, int category, int item);
std::string ringBoxItem(int category, int item);
std::string ringItem(int category, int item);
std::string shoeItem(int category, int item);

}  // namespace key

/// For reading.
const engine::Store& store();

/// Writes and flushes.
void save(const std::string& key, int value);
void save(const std::string& key, bool value);
/// Writes them all and flushes once, so that they last all together or not at all.
void saveTogether(engine::Store& store, const std::vector<std::string>& keys, bool value);

}  // namespace game
