/*
 * Builds numbered names from patterns, singly or as a run.
 */
#include "app/prelude.h"

namespace game {

std::string numbered(std::string pattern, std::initializer_list<int> numbers) {
    for (const int number : numbers) {
        const size_t slot = pattern.find("%d");
        // Each number takes the first slot left; surplus numbers are ignored and surplus slots
        // stay as "%d".
        if (slot != std::string::npos) pattern.replace(slot, 2, std::to_string(number));
    }
    return pattern;
}

std::vector<std::string> series(const std::string& pattern, int first, int last) {
    std::vector<std::string> names;
    for (int number = first; number <= last; ++number) names.push_back(numbered(pattern, number));
    return names;
}

}  // namespace game
