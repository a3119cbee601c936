#include "platform/sdl_assets.h"

#include <algorithm>
#include <chrono>

#include "platform/particle_file.h"
#include "platform/picture_size.h"

namespace platform {
namespace {

/// Two keep up with the one thread that hands the pictures to the renderer. Each more opens a screen little
/// faster, and keeps a megabyte or so of the allocator's for itself.
constexpr int kDecodingThreads = 2;

}  // namespace

std::future<DecodedPictures> decodeAhead(const AssetFolder& folder, std::vector<std::string> names) {
    return std::async(std::launch::async, [&folder, names = std::move(names)] {
        DecodedPictures pictures;
        for (const std::string& name : names) pictures.emplace(name, decodeFile(folder.pathOf(name)));
        // A picture that fails to decode leaves an error message in this thread's own storage, which
        // SDL frees only when asked to, since it did not start the thread.
        SDL_TLSCleanup();
        return pictures;
    });
}

SdlAssets::SdlAssets(AssetFolder& folder, SdlRenderer& renderer, DecodedPictures decoded)
    : folder_(folder), renderer_(renderer), decoded_(std::move(decoded)), decoders_(kDecodingThreads) {}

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
        if (ready) return upload(ready.mapped());
        if (auto later = decodeLater(name, path)) return later;
        return upload(decodeFile(path));
    });
}

std::shared_ptr<const engine::Texture> SdlAssets::enlarged(const std::string& name, int factor) {
    // A name no file can have.
    const std::string key = name + '\n' + std::to_string(factor);
    return cached(pictures_, key, name,
                  [&](const std::string& path) -> std::shared_ptr<const engine::Texture> {
                      const std::optional<Bitmap> decoded = decodeFile(path);
                      const std::optional<Bitmap> larger = decoded ? decoded->enlarged(factor) : std::nullopt;
                      return larger ? renderer_.makeTexture(*larger, false) : nullptr;
                  });
}

std::shared_ptr<const engine::Texture> SdlAssets::decodeLater(const std::string& name,
                                                              const std::string& path) {
    const auto size = pictureSize(path);
    if (!size) return nullptr;
    auto texture = SdlRenderer::makeBlank(*size);
    texture->isDecoding = true;
    waiting_.push_back({name, texture, decoders_.decode(path)});
    return texture;
}

void SdlAssets::fill(const std::deque<Waiting>::iterator& waiting) {
    Waiting first = std::move(*waiting);
    waiting_.erase(waiting);
    first.texture->isDecoding = false;
    const std::optional<Bitmap> decoded = first.bitmap.get();
    const auto [width, height] = decoded ? decoded->size() : SDL_Point{};
    const bool isWhole =
        width == static_cast<int>(first.texture->size.x) && height == static_cast<int>(first.texture->size.y);
    if (!isWhole || !renderer_.fill(*first.texture, *decoded)) folder_.reportBad(first.name);
}

void SdlAssets::finishLoading() {
    while (!waiting_.empty()) fill(waiting_.begin());
}

void SdlAssets::finish(const engine::Texture& picture) {
    const auto found = std::ranges::find(waiting_, &picture, [](const Waiting& waiting) {
        return static_cast<const engine::Texture*>(waiting.texture.get());
    });
    if (found != waiting_.end()) fill(found);
}

void SdlAssets::finishDecoded(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    for (auto waiting = waiting_.begin(); waiting != waiting_.end() && Clock::now() < end;) {
        if (waiting->bitmap.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            fill(waiting);
            // Filling takes it out of the queue, and may take a while: start again from the front.
            waiting = waiting_.begin();
        } else {
            ++waiting;
        }
    }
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
    finishLoading();
    std::erase_if(pictures_, [](const auto& entry) { return entry.second.use_count() == 1; });
    // Those decoded ahead that the first screen did not ask for are not going to be wanted soon.
    decoded_.clear();
}

}  // namespace platform
