#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ink.h"

namespace bake {
namespace {

const std::filesystem::path kBaked = BAKED_ASSETS;

/// How many wholly opaque pixels of a picture have each colour, read coarsely: apart from the soft
/// edges, a drawing is made of a handful of such colours.
std::map<uint32_t, int> coloursOf(const std::filesystem::path& file) {
    const Png png = loadPng(file);
    const int stride = cairo_image_surface_get_stride(png.get());
    const unsigned char* data = cairo_image_surface_get_data(png.get());
    std::map<uint32_t, int> colours;
    for (int row = 0; row < cairo_image_surface_get_height(png.get()); ++row) {
        const auto* pixel = reinterpret_cast<const uint32_t*>(data + row * stride);
        for (int column = 0; column < cairo_image_surface_get_width(png.get()); ++column) {
            if (pixel[column] >> 24 == 0xff) ++colours[pixel[column] & 0xf0f0f0];
        }
    }
    return colours;
}

TEST(WorldArt, TheAnimalWorldsCardShowsEachOfTheSixAnimalsInItsOwnColours) {
    // Each animal's two main colours must cover a fair part of the card, as they do when the animal is
    // there and not hidden behind another.
    constexpr double kFairShare = 0.003;
    const auto card = coloursOf(kBaked / "GlimmerwoodiaGirl_Main_Level_1.png");
    int cardPixels = 0;
    for (const auto& [colour, count] : card) cardPixels += count;
    for (int animal = 1; animal <= 6; ++animal) {
        const std::string name = "Animal_Surgery_Animal_" + std::to_string(animal) + "_Character.png";
        std::vector<std::pair<int, uint32_t>> ranked;
        for (const auto& [colour, count] : coloursOf(kBaked / name)) ranked.emplace_back(count, colour);
        std::ranges::partial_sort(ranked, ranked.begin() + 2, std::greater{});
        for (int main = 0; main < 2; ++main) {
            const auto found = card.find(ranked[main].second);
            const double share = found == card.end() ? 0 : 1.0 * found->second / cardPixels;
            EXPECT_GE(share, kFairShare) << name << ", colour " << std::hex << ranked[main].second;
        }
    }
}

}  // namespace
}  // namespace bake
