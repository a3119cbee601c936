#include "platform/system.h"

#include <cstdlib>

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
        const std::string language = locale.substr(0, locale.find_first_of("_.@"));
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

fs::path userDataFolder() {
    const fs::path chosen = environment("XDG_DATA_HOME");
    return (chosen.is_absolute() ? chosen : fs::path(environment("HOME")) / ".local/share") / "glimmerwoodia";
}

}  // namespace platform
