#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "engine/button.h"
#include "engine/particles.h"
#include "engine/scene.h"

namespace game {

// The game is written in the engine's words throughout.
using namespace engine;

/// Fills each "%d" of a pattern with the next number: `numbered("Level_%d.png", 3)`.
std::string numbered(std::string pattern, std::initializer_list<int> numbers);

template <class... Numbers>
std::string numbered(std::string pattern, int first, Numbers... rest) {
    return numbered(std::move(pattern), {first, rest...});
}

/// The pattern with each number from `first` to `last`, as `animate` wants them.
std::vector<std::string> series(const std::string& pattern, int first, int last);

}  // namespace game
