/*
 * Reads the recipe language: a file becomes logical lines, the lines become recipes and macros,
 * and braces are filled from variables or arithmetic. Script::load runs one Reader per file, all
 * adding to the same Script, so a macro name must be unique across files. Reader::read and
 * readLoop call each other for nested loops. Faults are thrown as invalid_argument without a
 * place; Reader::read catches them and adds the line's origin. Script::expand fills a macro's
 * parameters through the same substitute.
 */
#include "bake/script.h"

#include <span>
#include <sstream>

#include "bake/arithmetic.h"

namespace bake {
namespace {

struct Line {
    std::string text;
    std::string origin;
};

/// A line continues the one before when either has a joining sign at the break.
bool continues(const std::string& before, const std::string& line) {
    // Neither string may be empty, as back() and front() read them; readLines drops blank lines
    // before it asks.
    return std::string("|+,=(").find(before.back()) != std::string::npos || before.ends_with(" in") ||
           std::string("|+)").find(line.front()) != std::string::npos;
}

std::vector<Line> readLines(const fs::path& file) {
    std::vector<Line> lines;
    std::istringstream in(readFile(file));
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        ++number;
        // The comment goes before the trim, so that a joining sign in front of a comment is still
        // the last character.
        text = trim(text.substr(0, text.find("//")));
        if (text.empty()) continue;
        if (!lines.empty() && continues(lines.back().text, text)) {
            lines.back().text += " " + text;
        } else {
            lines.push_back({text, file.string() + ":" + std::to_string(number)});
        }
    }
    return lines;
}

/// The rows of "1..3" or of "1 rose, 2 mint".
std::vector<std::vector<std::string>> loopRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    // "1..3, 7" gives the rows 1, 2, 3 and 7, while "3..1" gives none.
    for (const std::string& row : splitOutsideBrackets(text, ',')) {
        const size_t dots = row.find("..");
        if (dots == std::string::npos) {
            rows.push_back(splitWords(row));
            continue;
        }
        const int last = static_cast<int>(toNumber(row.substr(dots + 2)));
        for (int n = static_cast<int>(toNumber(row.substr(0, dots))); n <= last; ++n) {
            rows.push_back({std::to_string(n)});
        }
    }
    return rows;
}

/// Unrolls one recipe file into a script.
class Reader {
public:
    Reader(Script& script, fs::path folder) : script_(script), folder_(std::move(folder)) {}

    void read(std::span<const Line> lines, const Variables& variables) {
        for (size_t i = 0; i < lines.size(); ++i) {
            try {
                // Filling in comes first, so an inner loop's head may use outer variables, as in
                // `for m in 1..{n}`.
                const std::string text = substitute(lines[i].text, variables);
                if (text.starts_with("for ")) {
                    const auto body = loopBody(lines.subspan(i + 1));
                    readLoop(text.substr(4), body, variables);
                    // This lands on the `end`, and ++i steps past it: a loop at 4 with a body of 2
                    // has its `end` at 7.
                    i += body.size() + 1;
                } else {
                    readDefinition(text, lines[i].origin);
                }
            } catch (const std::invalid_argument& error) {
                throw SourceError(lines[i].origin, error.what());
            }
        }
    }

private:
    static std::span<const Line> loopBody(std::span<const Line> rest) {
        // The loop's own `for` is already read, hence 1. The result leaves out the `end` and is a
        // view into the caller's lines.
        int depth = 1;
        for (size_t i = 0; i < rest.size(); ++i) {
            if (rest[i].text.starts_with("for ")) ++depth;
            if (rest[i].text == "end" && --depth == 0) return rest.first(i);
        }
        throw std::invalid_argument("this loop has no 'end'");
    }

    void readLoop(const std::string& head, std::span<const Line> body, Variables variables) {
        const size_t in = head.find(" in ");
        if (in == std::string::npos) throw std::invalid_argument("expected 'for NAMES in ROWS'");
        const auto names = splitWords(head.substr(0, in));
        for (const auto& row : loopRows(head.substr(in + 4))) {
            if (row.size() != names.size()) throw std::invalid_argument("a row needs one value per name");
            // `variables` is this loop's own copy, so an inner name may hide an outer one and is
            // gone after the loop.
            for (size_t i = 0; i < names.size(); ++i) variables[names[i]] = unquote(row[i]);
            read(body, variables);
        }
    }

    void readDefinition(const std::string& text, const std::string& origin) {
        const size_t equals = text.find('=');
        if (equals == std::string::npos) throw std::invalid_argument("expected 'NAME = FORMULA'");
        const std::string left = trim(text.substr(0, equals));
        const std::string formula = trim(text.substr(equals + 1));
        if (!left.starts_with("let ")) {
            // The text has been through substitute, so a brace left here stands for something
            // unknown. An output needs its name now; a macro's formula may keep braces until
            // expand fills them.
            if (left.find('{') != std::string::npos) throw std::invalid_argument("unknown name in " + left);
            script_.recipes.push_back({unquote(left), formula, origin, folder_});
            return;
        }
        const size_t open = left.find('(');
        // From `let badge(a, b)` this takes `let badge`, then drops the four characters of `let `.
        const std::string name = trim(left.substr(0, open).substr(4));
        Macro macro{{}, formula, origin};
        if (open != std::string::npos) {
            macro.parameters = splitOutsideBrackets(left.substr(open + 1, left.size() - open - 2), ',');
        }
        // emplace keeps the first definition, whose origin the error then names.
        const auto [other, isNew] = script_.macros.emplace(name, macro);
        if (!isNew) throw std::invalid_argument(name + " is also defined at " + other->second.origin);
    }

    Script& script_;
    fs::path folder_;
};

}  // namespace

Script Script::load(const fs::path& folder, const std::string& extension) {
    Script script;
    for (const fs::path& file : findFiles(folder, extension)) {
        // The vector of lines is a temporary that lives until read returns, as long as the spans
        // into it are needed.
        Reader(script, file.parent_path()).read(readLines(file), {});
    }
    return script;
}

std::string Script::expand(const std::string& call) const {
    const size_t open = call.find('(');
    const std::string name = call.substr(0, open);
    const auto macro = macros.find(name);
    if (macro == macros.end()) throw std::invalid_argument("nothing is called '" + name + "'");
    std::vector<std::string> arguments;
    if (open != std::string::npos) {
        arguments = splitOutsideBrackets(call.substr(open + 1, call.size() - open - 2), ',');
    }
    const auto& parameters = macro->second.parameters;
    if (arguments.size() != parameters.size()) {
        throw std::invalid_argument(name + " takes " + std::to_string(parameters.size()) + " arguments");
    }
    Variables variables;
    for (size_t i = 0; i < arguments.size(); ++i) {
        // Brackets keep a compound argument together: `a+b` put into `{p}|c` gives `(a+b)|c`, not
        // `a+b|c`.
        const bool compound = arguments[i].find_first_of("|+") != std::string::npos;
        variables[parameters[i]] = compound ? "(" + arguments[i] + ")" : arguments[i];
    }
    return substitute(macro->second.formula, variables);
}

std::string substitute(const std::string& text, const Variables& variables) {
    std::string result;
    size_t done = 0;
    // The search goes on in the source text after each closing brace, so braces within an inserted
    // value are not filled in again.
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', done)) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos) throw std::invalid_argument("a '{' is not closed");
        const std::string inner = text.substr(open + 1, close - open - 1);
        result += text.substr(done, open - done);
        const auto variable = variables.find(inner);
        result += variable != variables.end() ? variable->second : simplify(inner, variables);
        done = close + 1;
    }
    return result + text.substr(done);
}

std::vector<std::string> splitOutsideBrackets(const std::string& text, char separator) {
    // There is at least one piece, even for an empty text. At ',' the text `a, f(b, c)` gives `a`
    // and `f(b, c)`; quotes stay in the pieces.
    std::vector<std::string> pieces(1);
    int depth = 0;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') quoted = !quoted;
        if (!quoted && (c == '(' || c == '{')) ++depth;
        if (!quoted && (c == ')' || c == '}')) --depth;
        if (c == separator && depth == 0 && !quoted) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    if (depth != 0 || quoted) throw std::invalid_argument("brackets or quotes do not pair up in " + text);
    for (std::string& piece : pieces) piece = trim(piece);
    return pieces;
}

std::vector<std::string> splitWords(const std::string& text) {
    auto words = splitOutsideBrackets(text, ' ');
    // Two blanks in a row leave an empty piece between them.
    std::erase(words, "");
    return words;
}

std::string trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string unquote(const std::string& text) {
    return text.size() >= 2 && text.front() == '"' ? text.substr(1, text.size() - 2) : text;
}

double toNumber(const std::string& text) {
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so `2px` leaves `p` and throws. An empty
    // text would end at once on the terminator, hence its own test.
    if (text.empty() || *end != '\0') throw std::invalid_argument("'" + text + "' is not a number");
    return number;
}

}  // namespace bake
