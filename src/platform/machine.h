#pragma once

#include "platform/sdl_assets.h"
#include "platform/sdl_audio.h"
#include "platform/sqlite_store.h"

namespace platform {

/// Everything that the engine runs on, started in the right order.
struct Machine {
    /// Throws, saying what to do, without a display or without the asset folder. With an empty
    /// `dataFolder` no progress is kept. `firstPictures` are decoded, and the store is opened, while the
    /// window opens.
    Machine(const WindowOptions& options, const std::filesystem::path& assetFolder,
            const std::filesystem::path& dataFolder, std::vector<std::string> firstPictures);

    /// With dice that start from `seed`.
    engine::Services services(uint32_t seed);

    AssetFolder folder;
    std::future<DecodedPictures> decoding;
    std::future<SqliteStore> opening;
    SdlWindow window;
    SdlRenderer renderer;
    /// Before anything else that may log, so that the two threads never log at once.
    SqliteStore store;
    SdlAssets assets;
    SdlAudio audio;
};

}  // namespace platform
