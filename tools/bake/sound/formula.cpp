/*
 * Reads a recipe's formula into a tree of callable sounds and wraps that tree in a job. Reading
 * happens as soon as the job is created, so mistakes surface then, but no samples are made until
 * the job's action runs. While it reads, the reader gathers the inputs and the finish, so both are
 * complete only once the outermost read has returned.
 */
#include "bake/sound/formula.h"

#include <span>

#include "bake/sound/steps.h"

namespace bake::sound {
namespace {

// Brackets count as well as macros: the formula itself is at level 0, level 60 is still read and
// level 61 throws.
constexpr int kDeepestNesting = 60;

/// Reads `part + part | step | step`, where a part is a source, a macro or another formula in brackets.
class FormulaReader {
public:
    explicit FormulaReader(const Script& script) : script_(script) {}

    Sound read(const std::string& formula, int depth = 0) {
        if (depth > kDeepestNesting) throw std::invalid_argument("a macro uses itself");
        // Expanded macro text passes through here too, so a changed macro changes the inputs of
        // the formulas that use it.
        inputs_ += formula + "\n";
        const auto pieces = splitOutsideBrackets(formula, '|');
        Sound sound = readMix(pieces.front(), depth + 1);
        // Steps apply from left to right to the whole mix: in "a + b | fade 1" both parts fade.
        for (const std::string& step : std::span(pieces).subspan(1))
            sound = afterStep(sound, Clause(step), finish_);
        return sound;
    }

    const std::string& inputs() const { return inputs_; }
    const Finish& finish() const { return finish_; }

private:
    Sound readMix(const std::string& text, int depth) {
        std::vector<Sound> parts;
        for (const std::string& part : splitOutsideBrackets(text, '+'))
            parts.push_back(readPart(part, depth));
        // The parts draw from the same dice in turn, so their order affects what chance gives
        // each.
        return [parts](Dice& dice) {
            Samples mix;
            for (const Sound& part : parts) mixInto(mix, part(dice));
            return mix;
        };
    }

    Sound readPart(const std::string& text, int depth) {
        if (text.starts_with('(')) return read(text.substr(1, text.size() - 2), depth);
        // A source's name wins over a macro of the same name.
        if (Sound sound = source(Clause(text))) return sound;
        return read(script_.expand(text), depth);
    }

    const Script& script_;
    std::string inputs_;
    Finish finish_;
};

}  // namespace

Job soundJob(const Recipe& recipe, const Script& script) {
    try {
        FormulaReader reader(script);
        const Sound sound = reader.read(recipe.formula);
        return {recipe.output, recipe.origin, reader.inputs(),
                [sound, finish = reader.finish()](const fs::path& file) {
                    Dice dice;
                    saveMp3(mastered(sound(dice), finish), file);
                }};
    } catch (const std::invalid_argument& error) {
        throw SourceError(recipe.origin, error.what());
    }
}

}  // namespace bake::sound
