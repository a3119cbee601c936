#include "platform/machine.h"

#include <malloc.h>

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

/// Left to itself the allocator learns to take pictures from the heap, whose holes then keep the process
/// growing from screen to screen. With a fixed threshold, each goes back to the system when it is freed.
[[maybe_unused]] const int kAllocatorTuned = mallopt(M_MMAP_THRESHOLD, 256 * 1024);

}  // namespace

Machine::Machine(const WindowOptions& options, const fs::path& assetFolder, const fs::path& dataFolder,
                 std::vector<std::string> firstPictures)
    : folder(existing(assetFolder)),
      decoding(decodeAhead(folder, std::move(firstPictures))),
      opening(std::async(std::launch::async,
                         [file = dataFolder.empty() ? fs::path() : dataFolder / "progress.sqlite"] {
                             return SqliteStore(file);
                         })),
      window(options),
      renderer(window),
      store(opening.get()),
      assets(folder, renderer, decoding.get()),
      audio(folder) {}

engine::Services Machine::services(uint32_t seed) {
    return {renderer, assets, audio, store, std::mt19937(seed), systemLanguage()};
}

}  // namespace platform
