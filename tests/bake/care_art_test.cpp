/*
 * Measures how much of an animal's eyes can be seen beside the bump or the plaster. Recipes
 * redraws a picture with chosen layers hidden, pixelsOf() loads the result, and differing() counts
 * the pixels that changed. Hiding the eyes and counting the change tells how large they are, first
 * without the cover and then with it, and the two counts are compared.
 */
#include <cairo.h>
#include <gmock/gmock.h>

#include <memory>

#include "bake/formula.h"

namespace bake {
namespace {

const fs::path kSources = ASSET_SOURCES;
const fs::path kBaked = BAKED_ASSETS;

struct Pixels {
    int width = 0, height = 0;
    // Row after row without gaps, so one index means the same place in two pictures of one size.
    std::vector<uint32_t> argb;
};

Pixels pixelsOf(const fs::path& file) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> png(
        cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    EXPECT_EQ(cairo_surface_status(png.get()), CAIRO_STATUS_SUCCESS) << file;
    Pixels pixels{cairo_image_surface_get_width(png.get()), cairo_image_surface_get_height(png.get()), {}};
    const int stride = cairo_image_surface_get_stride(png.get());
    const unsigned char* data = cairo_image_surface_get_data(png.get());
    for (int row = 0; row < pixels.height; ++row) {
        // Rows are found by the stride, which may be longer than the pixels need; only the width
        // is copied.
        const auto* line = reinterpret_cast<const uint32_t*>(data + row * stride);
        pixels.argb.insert(pixels.argb.end(), line, line + pixels.width);
    }
    return pixels;
}

/// How many pixels of two pictures of one size differ to the eye.
int differing(const Pixels& a, const Pixels& b) {
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    // The mismatch is already reported above; leaving here keeps the loop from reading past the
    // shorter picture.
    if (a.argb.size() != b.argb.size()) return 0;
    int count = 0;
    for (size_t i = 0; i < a.argb.size(); ++i) {
        int change = 0;
        for (int shift = 0; shift < 32; shift += 8)
            change += std::abs(static_cast<int>((a.argb[i] >> shift) & 255) -
                               static_cast<int>((b.argb[i] >> shift) & 255));
        // The change is summed over the four channels: 8 in each of three makes 24 and is passed
        // over, 25 counts.
        if (change > 24) ++count;
    }
    return count;
}

/// Draws the game's pictures from their own recipes, with some of the layers that they are made of left out.
class Recipes {
public:
    Recipes() : script_(Script::load(kSources, ".bake")), sheets_(kSources) {
        std::string pattern = fs::temp_directory_path() / "recipes-XXXXXX";
        // mkdtemp() writes the final name into pattern and returns that same buffer, so folder_
        // has to take its own copy.
        folder_ = mkdtemp(pattern.data());
    }
    ~Recipes() { fs::remove_all(folder_); }
    // The destructor removes the folder, so two objects must not share one.
    Recipes(const Recipes&) = delete;
    Recipes& operator=(const Recipes&) = delete;

    Pixels without(const std::string& picture, const std::string& ids) const {
        const auto recipe = std::ranges::find(script_.recipes, picture, &Recipe::output);
        if (recipe == script_.recipes.end()) throw std::invalid_argument("no recipe for " + picture);
        Recipe changed = *recipe;
        // The brackets make the hiding apply to the whole formula and not just to its last part.
        // The change is made to a copy, so the loaded script stays as it was for the next call.
        changed.formula = "(" + recipe->formula + ") | hide " + ids;
        const fs::path file = folder_ / picture;
        pictureJob(changed, script_, sheets_).make(file);
        return pixelsOf(file);
    }

private:
    Script script_;
    Sheets sheets_;
    fs::path folder_;
};

// The bump, and the plaster that goes where the bump was, lie on the head beside the eyes: a child should see
// the animal look at it, sad and then glad.
TEST(CareArt, TheBumpAndThePlasterLeaveTheAnimalsEyesInSight) {
    constexpr const char* kEyes = "eyeball";
    struct Case {
        int frame;
        const char* cover;
    };
    const Recipes recipes;
    for (int animal = 1; animal <= 6; ++animal) {
        for (const auto& [frame, cover] : {Case{1, "bump dizzy-stars"}, Case{3, "plasters relief"}}) {
            const std::string picture = "Animal_Surgery_Animal_" + std::to_string(animal) +
                                        "_Head_Injury_Anim_" + std::to_string(frame) + ".png";
            const std::string uncovered = std::string(cover) + " " + kEyes;
            // Neither picture has the cover, so they differ by the eyes alone: this is their full
            // size in pixels.
            const int eyes = differing(recipes.without(picture, cover), recipes.without(picture, uncovered));
            // The same difference with the cover in place, taken from the picture that the game
            // uses.
            const int seen = differing(pixelsOf(kBaked / picture), recipes.without(picture, kEyes));
            // Also shows that hiding the eyes did something, and keeps the division below from
            // being by zero.
            ASSERT_GT(eyes, 1000) << picture;
            // Of 2000 eye pixels at least 1940 must show; with 1900 the message says that 5% are
            // hidden.
            EXPECT_GE(seen, eyes * 0.97)
                << picture << " hides " << 100 - seen * 100 / eyes << "% of the eyes";
        }
    }
}

}  // namespace
}  // namespace bake
