#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/job.h"

namespace bake {

/// One `name = formula` line of a recipe file, with its loops unrolled.
struct Recipe {
    std::string output;
    std::string formula;
    std::string origin;  ///< "file:line"
    fs::path folder;     ///< Where the recipe file lies.
};

/// A `let name(a, b) = formula` line: a formula that any recipe may use by name.
struct Macro {
    std::vector<std::string> parameters;
    std::string formula;
    std::string origin;
};

using Variables = std::map<std::string, std::string>;

/// The outer syntax of recipe files: comments, continued lines, `for` loops, `let` and `{...}`.
/// What a formula means is up to the reader of `recipes`.
struct Script {
    std::vector<Recipe> recipes;
    std::map<std::string, Macro> macros;

    /// Reads every file with that extension below `folder`.
    static Script load(const fs::path& folder, const std::string& extension);

    /// The formula that a call such as "badge(wardrobe#hat)" stands for.
    std::string expand(const std::string& call) const;
};

/// Replaces each `{name}` or `{arithmetic}` whose variables are all known; the others stay.
std::string substitute(const std::string& text, const Variables& variables);

/// Splits at `separator`, except inside brackets and double quotes, and trims the pieces.
std::vector<std::string> splitOutsideBrackets(const std::string& text, char separator);

/// Splits at blanks in the same way.
std::vector<std::string> splitWords(const std::string& text);

std::string trim(const std::string& text);
std::string unquote(const std::string& text);

/// Throws unless the whole text is a number.
double toNumber(const std::string& text);

}  // namespace bake
