/*
 * Finds the user's language, the program's assets and the user's data folder from environment
 * variables, the link to the running program under /proc and the password database. Nothing is
 * kept between calls, so each answer follows the environment of that moment. A lookup that fails
 * ends in a fallback, such as "en" or an empty path.
 */
#include "platform/system.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

std::string systemLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = environment(name);
        // "de_DE.UTF-8" gives "de". A name with none of these marks stays whole, so "C" is one
        // letter long and ends as "en".
        const std::string language = locale.substr(0, locale.find_first_of("_.@"));
        // The first variable that is not empty decides, even when it gives no two-letter code:
        // LC_ALL=C hides whatever LANG says.
        if (!locale.empty()) return language.size() == 2 ? language : "en";
    }
    return "en";
}

fs::path programAssetFolder() {
    std::error_code ignored;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path installed = programFolder.parent_path() / "share/glimmerwoodia/assets";
    return fs::is_directory(installed, ignored) ? installed : programFolder / "assets";
}

/// HOME, or else the one that the password database gives; empty when neither is a full path.
fs::path homeFolder() {
    fs::path home = environment("HOME");
    if (home.is_absolute()) return home;
    // This is -1 when the system names no size, and the buffer then gets 16384 bytes.
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
    // The entry's strings lie in the buffer, so the folder is copied into a path before the buffer
    // goes.
    const fs::path listed = found != nullptr && found->pw_dir != nullptr ? found->pw_dir : "";
    return listed.is_absolute() ? listed : fs::path();
}

fs::path userDataFolder() {
    const fs::path chosen = environment("XDG_DATA_HOME");
    if (chosen.is_absolute()) return chosen / "glimmerwoodia";
    // A relative folder would depend on where the program happens to be started from.
    const fs::path home = homeFolder();
    return home.empty() ? fs::path() : home / ".local/share/glimmerwoodia";
}

}  // namespace platform
