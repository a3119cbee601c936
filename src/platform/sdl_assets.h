#pragma once

#include <deque>
#include <future>
#include <map>

#include "engine/services.h"
#include "platform/asset_folder.h"
#include "platform/decoding_threads.h"
#include "platform/media_libraries.h"
#include "platform/sdl_renderer.h"

namespace platform {

using DecodedPictures = std::map<std::string, std::optional<Bitmap>>;

/// Starts decoding pictures on another thread. It needs no window, so it can run while that opens.
std::future<DecodedPictures> decodeAhead(const AssetFolder& folder, std::vector<std::string> names);

/// Loads pictures, fonts and particle files from the asset folder and remembers them, failures included.
/// Pictures are decoded on other threads while the screen that asks for them goes on building itself.
class SdlAssets : public engine::Assets {
public:
    SdlAssets(AssetFolder& folder, SdlRenderer& renderer, DecodedPictures decoded);
    ~SdlAssets() override;

    std::shared_ptr<const engine::Texture> picture(const std::string& name) override;
    std::shared_ptr<const engine::Texture> enlarged(const std::string& name, int factor) override;
    std::shared_ptr<const engine::Texture> text(const std::string& text, const std::string& font,
                                                int size) override;
    std::shared_ptr<const engine::ParticleDesign> particles(const std::string& name) override;
    void finishLoading() override;
    void finish(const engine::Texture& picture) override;
    void finishDecoded(double seconds) override;
    void releaseUnused() override;

private:
    /// Finds an entry of a cache, or loads it and reports the asset `name` when that gives nothing.
    template <class Cache, class Load>
    const auto& cached(Cache& cache, const typename Cache::key_type& key, const std::string& name, Load load);
    std::shared_ptr<const engine::Texture> upload(const std::optional<Bitmap>& bitmap);
    /// A blank of the picture's size, filled by `finishLoading`; null if the file gives no size.
    std::shared_ptr<const engine::Texture> decodeLater(const std::string& name, const std::string& path);
    static void closeFont(TTF_Font* font) { fonts()->close(font); }

    AssetFolder& folder_;
    SdlRenderer& renderer_;
    DecodedPictures decoded_;  ///< Each waits here until it is first asked for.
    std::map<std::string, std::shared_ptr<const engine::Texture>> pictures_;
    std::map<std::string, std::shared_ptr<const engine::ParticleDesign>> particles_;
    std::map<std::pair<std::string, int>, Handle<TTF_Font, closeFont>> fonts_;
    /// Opened with the first font.
    const Fonts* writing_ = nullptr;

    struct Waiting {
        std::string name;
        std::shared_ptr<engine::Texture> texture;
        std::future<std::optional<Bitmap>> bitmap;
    };
    /// Takes it out of `waiting_` and gives its texture the pixels, waiting for them if need be.
    void fill(const std::deque<Waiting>::iterator& waiting);

    std::deque<Waiting> waiting_;  ///< In the order asked for, which is the order they are decoded in.
    DecodingThreads decoders_;     ///< Last, so that it stops first.
};

}  // namespace platform
