/*
 * Turns a formula's text into a `Picture`, a function that gives an image for a matrix. `read`
 * splits off the steps, `readStack` splits the layers, and `readLayer` goes back to `read` for
 * brackets and macros. Along the way the reader gathers the texts and markup digests that become
 * the job's inputs, so `inputs` is complete only after `read` has returned.
 */
#include "bake/formula.h"

#include "bake/picture.h"
#include "bake/steps.h"

namespace bake {
namespace {

constexpr int kDeepestNesting = 60;

/// Reads `layer + layer | step | step`, where a layer is `sheet#id`, a macro, `nothing` or another
/// formula in brackets.
class FormulaReader {
public:
    FormulaReader(const Script& script, const Sheets& sheets) : script_(script), sheets_(sheets) {}

    /// `cut` is null inside a stack or a mask: only the outermost picture decides how the file is cut.
    Picture read(const std::string& formula, Restyling restyling, Cut* cut, int depth = 0) {
        // Each bracket, macro or mask adds one level, so a macro that leads back to itself ends
        // here instead of recursing for ever.
        if (depth > kDeepestNesting) throw std::invalid_argument("a macro uses itself");
        // Expanded macros pass through here too, so editing a macro changes the inputs of the
        // pictures that use it.
        inputs_ += formula + "\n";
        const auto pieces = splitOutsideBrackets(formula, '|');
        std::vector<Step> steps;
        // Restyling steps must be known before the layers are read, because `lift` needs them.
        // They are gathered from last to first, while the other steps are put back in written
        // order. Piece 0 holds the layers and is skipped.
        for (size_t i = pieces.size() - 1; i > 0; --i) {
            const Step step(pieces[i]);
            if (!step.restyle(restyling)) steps.insert(steps.begin(), step);
        }

        Picture picture = readStack(pieces.front(), restyling, cut, depth + 1);
        // A mask starts with no restyling, so the picture's own recolouring does not reach it.
        const auto readMask = [&](const std::string& mask) { return read(mask, {}, nullptr, depth + 1); };
        Cut unused;
        for (const Step& step : steps) {
            // Inside a stack or mask a framing step is still accepted, but what it sets is dropped
            // with `unused`.
            if (!step.frame(cut != nullptr ? *cut : unused) && !step.transform(picture, readMask)) {
                throw std::invalid_argument("there is no step called '" + step.name() + "'");
            }
        }
        return picture;
    }

    const std::string& inputs() const { return inputs_; }

private:
    Picture readStack(const std::string& text, const Restyling& restyling, Cut* cut, int depth) {
        const auto names = splitOutsideBrackets(text, '+');
        if (names.size() == 1) return readLayer(names.front(), restyling, cut, depth);
        std::vector<Picture> layers;
        layers.reserve(names.size());
        for (const std::string& name : names) layers.push_back(readLayer(name, restyling, nullptr, depth));
        // The layers are copied into the function, which outlives this call. The first one named
        // lies at the bottom.
        return [layers](const Matrix& matrix) {
            Image image;
            for (const Picture& layer : layers) image = stacked(image, layer(matrix));
            return image;
        };
    }

    Picture readLayer(const std::string& text, const Restyling& restyling, Cut* cut, int depth) {
        if (text == "nothing") return [](const Matrix&) { return Image(); };
        const size_t open = text.find('(');
        if (open == 0) return read(text.substr(1, text.size() - 2), restyling, cut, depth);
        const size_t hash = text.find('#');
        // A '#' after the first bracket belongs to a macro's argument, as in "shade(a#b)". With
        // neither sign in the text, both positions are `npos` and it is also read as a macro.
        if (hash >= open) return read(script_.expand(text), restyling, cut, depth);

        const std::string markup = sheets_.lift(text.substr(0, hash), text.substr(hash + 1), restyling);
        // Digesting the lifted markup, not the sheet, spares pictures whose own part of a sheet
        // did not change.
        inputs_ += digest(markup) + "\n";
        return svgPicture(markup);
    }

    const Script& script_;
    const Sheets& sheets_;
    std::string inputs_;
};

}  // namespace

Job pictureJob(const Recipe& recipe, const Script& script, const Sheets& sheets) {
    FormulaReader reader(script, sheets);
    Cut cut;
    const Picture picture = reader.read(recipe.formula, {}, &cut);
    // The job runs after this function has returned, so it keeps copies of the picture and the
    // cut.
    return {recipe.output, recipe.origin, reader.inputs(),
            [picture, cut](const fs::path& file) { cutOut(picture, cut).save(file); }};
}

}  // namespace bake
