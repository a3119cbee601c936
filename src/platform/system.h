#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// The two-letter code of the user's language; "en" when the locale names none.
std::string systemLanguage();

/// The assets beside the running program, or where an installation puts them relative to it.
std::filesystem::path programAssetFolder();

/// The game's own folder in the user's data folder. It may not exist yet, and it is empty when the user
/// has no home folder, since a folder relative to wherever the program is started would be no home.
std::filesystem::path userDataFolder();

}  // namespace platform
