#include "platform/machine.h"

#include <random>

#include "platform/system.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

const fs::path& existing(const fs::path& assetFolder) {
    std::error_code ignored;
    if (!fs::is_directory(assetFolder, ignored)) {
        throw std::runtime_error("there is no assets folder at " + assetFolder.string() +
                                 ". Run ./play to build it, and keep it beside the program.");
    }
    return assetFolder;
}

}  // namespace

Machine::Machine(const WindowOptions& options, const fs::path& assetFolder, const fs::path& dataFolder)
    : folder(existing(assetFolder)),
      window(options),
      renderer(window),
      assets(folder, renderer),
      audio(folder),
      store(dataFolder.empty() ? fs::path() : dataFolder / "progress.sqlite") {}

engine::Services Machine::services(uint32_t seed) {
    return {renderer, assets, audio, store, std::mt19937(seed), systemLanguage()};
}

}  // namespace platform
