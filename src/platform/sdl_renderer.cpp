/*
 * Turns triangles in design units, with y upwards, into SDL geometry in pixels, with y downwards.
 * Pictures are cropped to their ink when uploaded, or kept as a single colour with no SDL texture,
 * and draw handles both. setTarget works out area_, the pixels that draw maps the design onto, so
 * a new frame or window size counts only from the next setTarget; present and capture both begin
 * with one. During capture, capturing_ takes the window's place wherever the target is chosen or
 * compared.
 */
#include "platform/sdl_renderer.h"

#include <algorithm>

namespace platform {
namespace {

using engine::Blend;
using engine::kWindowSize;
using engine::Rect;
using engine::Vec2;
using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;

constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;
constexpr int kLargestFrame = 8192;

// Textures given to the renderer are cast to this type unchecked, so they must come from
// makeBlank, makeTexture or makeTarget.
struct SdlTexture : engine::Texture {
    TextureHandle handle;
    /// In place of a handle: a veil of one colour is filled in, at half the cost of a picture.
    std::optional<SDL_Color> flatColour;
};

SDL_Texture* handleOf(const engine::Texture* texture) {
    return texture != nullptr ? static_cast<const SdlTexture*>(texture)->handle.get() : nullptr;
}

// Over adds the source colour as it is, so colours must already be multiplied by their alpha: 128
// at alpha 128 over 200 gives about 228. The remaining mode adds nothing and only fades what is
// behind, here to about 100.
SDL_BlendMode modeOf(Blend blend) {
    if (blend == Blend::Replace) return SDL_BLENDMODE_NONE;
    const SDL_BlendFactor source = blend == Blend::Over ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ZERO;
    const SDL_BlendFactor behind = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(source, behind, SDL_BLENDOPERATION_ADD, source, behind,
                                      SDL_BLENDOPERATION_ADD);
}

Vec2 toVec(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

// area_ is worked out from window_ and frameSize_, so those must stay declared before it.
SdlRenderer::SdlRenderer(const SdlWindow& window)
    : window_(window),
      sdl_(window.renderer()),
      frameSize_(window.bestFrameSize()),
      area_(frameInWindow()),
      flushDriver_(reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"))) {}

std::shared_ptr<engine::Texture> SdlRenderer::makeBlank(SDL_Point size) {
    auto texture = std::make_shared<SdlTexture>();
    texture->size = toVec(size.x, size.y);
    return texture;
}

bool SdlRenderer::fill(engine::Texture& blank, const Bitmap& bitmap) {
    auto& texture = static_cast<SdlTexture&>(blank);
    const auto [width, height] = bitmap.size();
    const SDL_Rect ink = bitmap.ink();
    texture.size = toVec(width, height);
    // A wholly transparent picture has nothing to upload and counts as filled.
    if (SDL_RectEmpty(&ink) == SDL_TRUE) return true;

    // The bitmap counts rows from the top, the texture's ink from the bottom: in a height of 100,
    // ink at row 10 that is 30 high spans 60 to 90.
    const Vec2 corner = toVec(ink.x, height - ink.y - ink.h);
    const Vec2 opposite = corner + toVec(ink.w, ink.h);
    texture.ink = {corner.x, corner.y, opposite.x, opposite.y};
    texture.coverage = bitmap.coverage();
    texture.flatColour = bitmap.flatColour();
    if (texture.flatColour) return true;

    texture.handle.reset(SDL_CreateTexture(sdl_, kPixelFormat, SDL_TEXTUREACCESS_STATIC, ink.w, ink.h));
    if (!texture.handle) {
        // Without ink the texture is blank again, as the caller is promised.
        texture.ink = {};
        return false;
    }
    // The pointer starts at the first ink pixel, while the pitch is the whole bitmap's, so each
    // step lands on the same column one row down.
    SDL_UpdateTexture(texture.handle.get(), nullptr, bitmap.row(ink.y) + ink.x, bitmap.pitch());
    return true;
}

std::shared_ptr<engine::Texture> SdlRenderer::makeTexture(const Bitmap& bitmap, bool smoothed) {
    auto texture = makeBlank(bitmap.size());
    if (!fill(*texture, bitmap)) return nullptr;
    // An empty or one-coloured picture has no handle, and so no scaling to set.
    if (SDL_Texture* handle = handleOf(texture.get()); handle != nullptr && !smoothed)
        SDL_SetTextureScaleMode(handle, SDL_ScaleModeNearest);
    return texture;
}

std::shared_ptr<engine::Texture> SdlRenderer::makeTarget() {
    auto texture = std::make_shared<SdlTexture>();
    texture->size = kWindowSize;
    texture->ink = engine::kWindow;
    texture->handle.reset(SDL_CreateTexture(sdl_, kPixelFormat, SDL_TEXTUREACCESS_TARGET,
                                            static_cast<int>(kWindowSize.x),
                                            static_cast<int>(kWindowSize.y)));
    return texture;
}

void SdlRenderer::setTarget(engine::Texture* target) {
    SDL_Texture* texture = target != nullptr ? handleOf(target) : capturing_;
    if (SDL_GetRenderTarget(sdl_) != capturing_ && texture != SDL_GetRenderTarget(sdl_)) {
        // A texture that has been drawn into goes to the graphics driver at once. Left waiting, the
        // strokes of several frames could pile up there, and a long one takes many megabytes.
        SDL_RenderFlush(sdl_);
        // SDL's flush only hands its own batch to OpenGL; this one pushes it on through the
        // driver.
        if (flushDriver_ != nullptr) flushDriver_();
    }
    SDL_SetRenderTarget(sdl_, texture);
    area_ = texture != nullptr ? SDL_Rect{} : frameInWindow();
    if (texture != nullptr) SDL_QueryTexture(texture, nullptr, nullptr, &area_.w, &area_.h);
}

void SdlRenderer::clear() {
    const bool isWindow = SDL_GetRenderTarget(sdl_) == capturing_;
    // A texture starts transparent, so that what lies behind it shows wherever nothing is drawn.
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, isWindow ? SDL_ALPHA_OPAQUE : SDL_ALPHA_TRANSPARENT);
    SDL_RenderClear(sdl_);
}

void SdlRenderer::draw(const engine::Texture* texture, std::span<const engine::Vertex> vertices, Blend blend,
                       const Rect& clip) {
    // The negative height turns y over. If the design were 600 by 800 and the area 300 by 400 at
    // (50, 0), the point (300, 200) would land on pixel (200, 300).
    const Vec2 stretch = toVec(area_.w, -area_.h) * Vec2{1 / kWindowSize.x, 1 / kWindowSize.y};
    const auto toPixels = [&](Vec2 point) { return toVec(area_.x, area_.y + area_.h) + point * stretch; };

    const Vec2 from = toPixels({clip.left, clip.top});
    const Vec2 to = toPixels({clip.right, clip.bottom});
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    // The edges are rounded, not the width, so that neighbouring clips meet without a gap: 10.4 to
    // 20.6 becomes 10 to 21, 11 wide.
    const SDL_Rect scissors{whole(from.x), whole(from.y), whole(to.x) - whole(from.x),
                            whole(to.y) - whole(from.y)};
    SDL_RenderSetClipRect(sdl_, &scissors);

    const auto flat = texture != nullptr ? static_cast<const SdlTexture*>(texture)->flatColour : std::nullopt;
    vertices_.clear();
    for (const auto& [position, tint, uv] : vertices) {
        const Vec2 pixel = toPixels(position);
        const SDL_Color colour{tint.r, tint.g, tint.b, tint.a};
        vertices_.push_back({{pixel.x, pixel.y},
                             flat ? multiplied(colour, *flat) : colour,
                             {std::clamp(uv.x, 0.0F, 1.0F), std::clamp(uv.y, 0.0F, 1.0F)}});
    }
    SDL_Texture* handle = handleOf(texture);
    if (handle != nullptr) {
        SDL_SetTextureBlendMode(handle, modeOf(blend));
    } else {
        // With no texture, SDL blends geometry by the renderer's own mode.
        SDL_SetRenderDrawBlendMode(sdl_, modeOf(blend));
    }
    SDL_RenderGeometry(sdl_, handle, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

// Sizes of zero or less are ignored. Each side is capped by itself, so 10000 by 5000 becomes 8192
// by 5000.
void SdlRenderer::setFrameSize(int width, int height) {
    if (width > 0 && height > 0)
        frameSize_ = {std::min(width, kLargestFrame), std::min(height, kLargestFrame)};
}

SDL_Rect SdlRenderer::frameInWindow() const {
    SDL_Point size{};
    SDL_GetWindowSize(window_.window(), &size.x, &size.y);
    // A frame larger than the window starts at a negative offset and loses as much on either side:
    // 800 in 600 starts at -100.
    return {(size.x - frameSize_.x) / 2, (size.y - frameSize_.y) / 2, frameSize_.x, frameSize_.y};
}

void SdlRenderer::present(const std::function<void()>& drawFrame) {
    setTarget(nullptr);
    // Even where the picture covers the whole window, a frame that starts cleared is written without first
    // reading back what the last one left: several times quicker on the first frame, and never slower.
    clear();
    drawFrame();
    SDL_RenderPresent(sdl_);
}

Surface SdlRenderer::capture(const std::function<void()>& drawFrame) {
    const auto [width, height] = frameSize_;
    const TextureHandle texture(
        SDL_CreateTexture(sdl_, kPixelFormat, SDL_TEXTUREACCESS_TARGET, width, height));
    Surface pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPixelFormat));
    if (!texture || !pixels) return nullptr;
    capturing_ = texture.get();
    setTarget(nullptr);
    drawFrame();
    // This reads the current target, so a drawFrame that chose another must have gone back to the
    // null one.
    SDL_RenderReadPixels(sdl_, nullptr, kPixelFormat, pixels->pixels, pixels->pitch);
    // Reset first, so that setTarget goes back to the window, and does so before the texture is
    // destroyed.
    capturing_ = nullptr;
    setTarget(nullptr);
    return pixels;
}

// Undoes the mapping in draw: in the example there, pixel (200, 300) gives (300, 200) again. It
// asks for the frame afresh, because area_ may belong to a texture. Pixels outside the frame give
// points outside the design.
Vec2 SdlRenderer::toDesign(int x, int y) const {
    const SDL_Rect frame = frameInWindow();
    const Vec2 size = toVec(frame.w, frame.h);
    return toVec(x - frame.x, frame.y + frame.h - y) * Vec2{kWindowSize.x / size.x, kWindowSize.y / size.y};
}

}  // namespace platform
