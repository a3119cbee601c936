/*
 * Turns the recipes found below a source folder into jobs and hands them to `runJobs`. A formula's
 * prefix picks the kind of job: "file " and "font " copy a file as it is, and the rest are drawn.
 * `bakeAll` builds the whole list before the first job runs, so a fault found while building stops
 * the bake before the output folder is touched.
 */
#include "bake/baker.h"

#include <fontconfig/fontconfig.h>

#include <fstream>
#include <memory>

#include "bake/formula.h"
#include "bake/sound/formula.h"

namespace bake {
namespace {

/// The file of the installed font that a pattern such as "Comic Neue:bold:slant=0" describes.
fs::path findFont(const std::string& description) {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>(description.c_str())), FcPatternDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, pattern.get(), nullptr), FcFontSetDestroy);
    // The first match with one of these endings wins. The comparison respects case, so a file
    // ending in ".TTF" is passed over.
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* name = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &name) != FcResultMatch) continue;
        // The string belongs to the font set, which is freed on return, so it is copied into a
        // path first.
        fs::path file = reinterpret_cast<const char*>(name);
        if (file.extension() == ".otf" || file.extension() == ".ttf") return file;
    }
    throw std::invalid_argument("the font " + description + " is not installed");
}

Job copyJob(const Recipe& recipe, const fs::path& source) {
    const std::string content = readFile(source);
    // The job holds its own copy of the content, so what it writes is what was digested, even if
    // the source changes meanwhile.
    return {recipe.output, recipe.origin, digest(content), [content](const fs::path& file) {
                if (!(std::ofstream(file, std::ios::binary) << content))
                    throw std::runtime_error("cannot write");
            }};
}

Job jobFor(const Recipe& recipe, const Script& script, const Sheets& sheets) {
    // An `invalid_argument` does not say where the fault lies, so the recipe's origin is added
    // here. A `SourceError`, such as the one from `readFile`, passes through with its own place.
    try {
        const std::string& formula = recipe.formula;
        if (formula.starts_with("file ")) return copyJob(recipe, recipe.folder / unquote(formula.substr(5)));
        if (formula.starts_with("font ")) return copyJob(recipe, findFont(unquote(formula.substr(5))));
        return pictureJob(recipe, script, sheets);
    } catch (const std::invalid_argument& error) {
        throw SourceError(recipe.origin, error.what());
    }
}

}  // namespace

int bakeAll(const fs::path& sources, const fs::path& output, const std::string& version) {
    const Sheets sheets(sources);
    const Script script = Script::load(sources, ".bake");
    const Script sounds = Script::load(sources, ".sound");
    std::vector<Job> jobs;
    jobs.reserve(sounds.recipes.size() + script.recipes.size());
    // Sounds go first, so that the music, the longest job of all, is not left to run alone at the end.
    for (const Recipe& recipe : sounds.recipes) jobs.push_back(sound::soundJob(recipe, sounds));
    for (const Recipe& recipe : script.recipes) jobs.push_back(jobFor(recipe, script, sheets));
    return runJobs(jobs, output, version);
}

void bakeFormula(const fs::path& sources, const std::string& formula, const fs::path& file) {
    const Recipe recipe{file.filename().string(), formula, "the formula", sources};
    // The temporary script and sheets live until the end of this statement, so they are still
    // there while `make` runs. No ledger is consulted, so the file is made each time.
    jobFor(recipe, Script::load(sources, ".bake"), Sheets(sources)).make(file);
}

}  // namespace bake
