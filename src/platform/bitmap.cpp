/*
 * Turns a decoded surface into premultiplied RGBA pixels and records which blocks are clear, solid
 * or mixed. Both ways of making a bitmap, converting a surface and enlarging a finished bitmap,
 * end in the constructor. It surveys the picture block by block, premultiplies in the same pass
 * where that is still to be done, and gathers the ink rectangle from the blocks that are not
 * clear.
 */
#include "platform/bitmap.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace platform {

using engine::Coverage;

SDL_Color multiplied(SDL_Color a, SDL_Color b) {
    // Adding 127 rounds to the nearest value, so multiplying by 255 changes nothing: 128 * 255
    // gives 128 again.
    const auto times = [](int x, int y) { return static_cast<Uint8>((x * y + 127) / 255); };
    return {times(a.r, b.r), times(a.g, b.g), times(a.b, b.b), times(a.a, b.a)};
}

std::optional<Bitmap> Bitmap::from(Surface pixels) {
    // The rest of the class reads the pixels as SDL_Color, which needs the bytes in the order r,
    // g, b, a. A failed conversion leaves null, which the next test catches.
    if (pixels && pixels->format->format != SDL_PIXELFORMAT_RGBA32) {
        pixels.reset(SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!pixels || pixels->w == 0 || pixels->h == 0) return std::nullopt;
    return Bitmap(std::move(pixels), false);
}

std::optional<Bitmap> Bitmap::enlarged(int factor) const {
    const auto [width, height] = size();
    Surface larger(
        SDL_CreateRGBSurfaceWithFormat(0, width * factor, height * factor, 32, SDL_PIXELFORMAT_RGBA32));
    if (!larger) return std::nullopt;
    // Where the middle of a new pixel falls among the old pixels' middles: the two on either side, and how
    // far towards the second. Beyond the edge the edge pixel goes on.
    struct Between {
        int first, second;
        float share;
    };
    const auto between = [factor](int pixel, int count) {
        // At factor 2, new pixel 3 falls at 1.25: three quarters of old pixel 1 and one quarter of
        // pixel 2. Pixel 0 falls at -0.25, where floor gives -1 and both neighbours clamp to 0; a
        // plain cast would give 0 and a negative share.
        const float place = (static_cast<float>(pixel) + 0.5F) / static_cast<float>(factor) - 0.5F;
        const int before = static_cast<int>(std::floor(place));
        return Between{std::clamp(before, 0, count - 1), std::clamp(before + 1, 0, count - 1),
                       place - static_cast<float>(before)};
    };
    const auto mix = [](SDL_Color a, SDL_Color b, float share) {
        const auto channel = [share](Uint8 x, Uint8 y) {
            return static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * share;
        };
        return std::array{channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
    };
    for (int y = 0; y < larger->h; ++y) {
        const Between rows = between(y, height);
        auto* const out = static_cast<SDL_Color*>(larger->pixels) + y * (larger->pitch / sizeof(SDL_Color));
        for (int x = 0; x < larger->w; ++x) {
            const Between columns = between(x, width);
            const auto above =
                mix(row(rows.first)[columns.first], row(rows.first)[columns.second], columns.share);
            const auto below =
                mix(row(rows.second)[columns.first], row(rows.second)[columns.second], columns.share);
            // Rounds once, after both mixes, so that no error builds up between them.
            const auto channel = [&](size_t i) {
                return static_cast<Uint8>(
                    std::lround(above.at(i) + (below.at(i) - above.at(i)) * rows.share));
            };
            out[x] = {channel(0), channel(1), channel(2), channel(3)};
        }
    }
    // The source was premultiplied already; doing it again would darken translucent pixels.
    return Bitmap(std::move(larger), true);
}

Bitmap::Bitmap(Surface pixels, bool isPremultiplied) : pixels_(std::move(pixels)) {
    constexpr int kBlock = Coverage::kBlock;
    const SDL_Rect whole{0, 0, pixels_->w, pixels_->h};
    std::vector<Coverage::Kind> blocks;
    // Blocks are listed from the bottom row up, so a height that is no multiple of kBlock leaves
    // the short row at the top.
    for (int bottom = whole.h; bottom > 0; bottom -= kBlock) {
        const int top = std::max(bottom - kBlock, 0);
        for (int left = 0; left < whole.w; left += kBlock) {
            const SDL_Rect block{left, top, std::min(kBlock, whole.w - left), bottom - top};
            // Clear blocks must go through here too, since this call also does the premultiplying.
            blocks.push_back(survey(block, !isPremultiplied));
            const SDL_Rect withRim{block.x - 1, block.y - 1, block.w + 2, block.h + 2};
            if (blocks.back() != Coverage::Kind::Clear) SDL_UnionRect(&ink_, &withRim, &ink_);
        }
    }
    // Cuts off the rim where it reaches past the picture. If every block was clear, ink_ stays
    // empty.
    SDL_IntersectRect(&ink_, &whole, &ink_);
    coverage_ = Coverage((whole.w + kBlock - 1) / kBlock, blocks);
}

Coverage::Kind Bitmap::survey(const SDL_Rect& block, bool premultiply) {
    // The OR stays 0 only if every alpha is 0, and the AND stays 255 only if every alpha is 255.
    int anyAlpha = 0;
    int everyAlpha = SDL_ALPHA_OPAQUE;
    for (int y = block.y; y < block.y + block.h; ++y) {
        auto* const first = const_cast<SDL_Color*>(row(y)) + block.x;
        for (SDL_Color* pixel = first; pixel != first + block.w; ++pixel) {
            const Uint8 alpha = pixel->a;
            anyAlpha |= alpha;
            everyAlpha &= alpha;
            // Opaque pixels would come out of the multiplication unchanged. Clear ones are set to
            // zero throughout, so flatColour sees them as equal whatever colour they carried.
            if (alpha == SDL_ALPHA_OPAQUE || !premultiply) continue;
            *pixel = alpha == 0 ? SDL_Color{} : multiplied(*pixel, {alpha, alpha, alpha, SDL_ALPHA_OPAQUE});
        }
    }
    if (anyAlpha == 0) return Coverage::Kind::Clear;
    return everyAlpha == SDL_ALPHA_OPAQUE ? Coverage::Kind::Solid : Coverage::Kind::Mixed;
}

const SDL_Color* Bitmap::row(int y) const {
    // The pitch is in bytes and may include padding after the last pixel, so rows cannot be
    // stepped by width.
    return static_cast<const SDL_Color*>(pixels_->pixels) + y * (pixels_->pitch / sizeof(SDL_Color));
}

std::optional<SDL_Color> Bitmap::flatColour() const {
    const SDL_Color first = *row(0);
    const auto isSame = [first](SDL_Color pixel) {
        return std::bit_cast<Uint32>(pixel) == std::bit_cast<Uint32>(first);
    };
    for (int y = 0; y < pixels_->h; ++y) {
        if (!std::all_of(row(y), row(y) + pixels_->w, isSame)) return std::nullopt;
    }
    return first;
}

}  // namespace platform
