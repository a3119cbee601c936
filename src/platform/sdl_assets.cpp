#include "platform/sdl_assets.h"

#include <SDL_image.h>

#include "platform/particle_file.h"

namespace platform {
namespace {

std::optional<Bitmap> decode(const std::string& path) {
    return Bitmap::from(Surface(IMG_Load(path.c_str())));
}

}  // namespace

std::future<DecodedPictures> decodeAhead(const AssetFolder& folder, std::vector<std::string> names) {
    return std::async(std::launch::async, [&folder, names = std::move(names)] {
        DecodedPictures pictures;
        for (const std::string& name : names) pictures.emplace(name, decode(folder.pathOf(name)));
        // A picture that fails to decode leaves an error message in this thread's own storage, which
        // SDL frees only when asked to, since it did not start the thread.
        SDL_TLSCleanup();
        return pictures;
    });
}

SdlAssets::SdlAssets(AssetFolder& folder, SdlRenderer& renderer, DecodedPictures decoded)
    : folder_(folder), renderer_(renderer), decoded_(std::move(decoded)) {}

SdlAssets::~SdlAssets() {
    fonts_.clear();
    if (writing_ != nullptr) writing_->quit();
}

template <class Cache, class Load>
const auto& SdlAssets::cached(Cache& cache, const typename Cache::key_type& key, const std::string& name,
                              Load load) {
    const auto [entry, isNew] = cache.try_emplace(key);
    if (isNew) entry->second = load(folder_.pathOf(name));
    if (!entry->second) folder_.reportBad(name);
    return entry->second;
}

std::shared_ptr<const engine::Texture> SdlAssets::upload(const std::optional<Bitmap>& bitmap) {
    return bitmap ? renderer_.makeTexture(*bitmap) : nullptr;
}

std::shared_ptr<const engine::Texture> SdlAssets::picture(const std::string& name) {
    return cached(pictures_, name, name, [&](const std::string& path) {
        const auto ready = decoded_.extract(name);
        return ready ? upload(ready.mapped()) : upload(decode(path));
    });
}

std::shared_ptr<const engine::Texture> SdlAssets::text(const std::string& text, const std::string& font,
                                                       int size) {
    if (writing_ == nullptr && fonts() != nullptr && fonts()->init() == 0) writing_ = fonts();
    const auto& face = cached(fonts_, {font, size}, font, [this, size](const std::string& path) {
        return Handle<TTF_Font, closeFont>(writing_ != nullptr ? writing_->open(path.c_str(), size)
                                                               : nullptr);
    });
    if (!face) return nullptr;
    return upload(Bitmap::from(Surface(writing_->render(face.get(), text.c_str(), {255, 255, 255, 255}))));
}

std::shared_ptr<const engine::ParticleDesign> SdlAssets::particles(const std::string& name) {
    return cached(particles_, name, name, readParticleFile);
}

void SdlAssets::releaseUnused() {
    std::erase_if(pictures_, [](const auto& entry) { return entry.second.use_count() == 1; });
    // Those decoded ahead that the first screen did not ask for are not going to be wanted soon.
    decoded_.clear();
}

}  // namespace platform
