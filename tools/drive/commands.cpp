/*
 * Reads one line of text, carries it out on the harness and answers in JSON. Parsing and acting
 * are kept apart: parse takes the words it needs and returns a function, and runCommand calls that
 * function only once no words are left over. A malformed line therefore leaves the game as it was.
 * The answer gives the screen and the events since the last answer, joined by whatever the command
 * put in extras or by an error.
 */
#include "drive/commands.h"

#include <nlohmann/json.hpp>
#include <sstream>

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kFarthestPoint = 1e5;
// A day, in seconds.
constexpr double kLongestWait = 24 * 60 * 60;
constexpr double kLargestScreen = 8192;

/// The words of a command. Asking for something that is not there throws, before anything has been done.
class Words {
public:
    explicit Words(const std::string& line) : in_(line) {}

    std::string word() {
        std::string text;
        if (!(in_ >> text)) throw std::invalid_argument("a word is missing");
        return text;
    }

    double number(double least, double most) {
        const std::string text = word();
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // The whole word must be used up, so 12px is refused. NaN needs its own test because it
        // would slip through both comparisons below; infinity is caught by them.
        if (*end != '\0' || std::isnan(value)) throw std::invalid_argument("'" + text + "' is not a number");
        if (value < least || value > most) throw std::invalid_argument(text + " is out of range");
        return value;
    }

    Vec2 point() {
        const auto x = static_cast<float>(number(-kFarthestPoint, kFarthestPoint));
        return {x, static_cast<float>(number(-kFarthestPoint, kFarthestPoint))};
    }

    /// The rest of the line, which may hold blanks.
    std::string rest() {
        std::string text = word();
        std::string more;
        std::getline(in_, more);
        // If only blanks follow, the search finds nothing and returns npos, which plus one wraps
        // to 0 and leaves an empty string.
        return text + more.substr(0, more.find_last_not_of(" \t\r") + 1);
    }

    bool atEnd() { return (in_ >> std::ws).eof(); }

private:
    std::istringstream in_;
};

Json describe(const std::vector<Seen>& pictures) {
    // Multiplying by a double keeps the result a double, so 12.3456 is printed as 12.35 and not
    // with the stray digits of a float.
    const auto tidy = [](float value) { return std::round(value * 100.0) / 100; };
    Json nodes = Json::array();
    for (const Seen& seen : pictures) {
        const Rect& box = seen.box;
        Json node{{"picture", seen.picture},
                  {"box", {tidy(box.left), tidy(box.bottom), tidy(box.right), tidy(box.top)}},
                  {"opacity", seen.opacity}};
        if (seen.enabled) node["enabled"] = *seen.enabled;
        nodes.push_back(node);
    }
    return nodes;
}

std::function<void()> parseCallback(Harness& harness, Words& words) {
    const std::string name = words.word();
    const auto callback = game::nativeCallbackNamed(name);
    if (!callback) throw std::invalid_argument("there is no callback called " + name);
    // A change of screen size must come with both numbers. For the other callbacks they are
    // optional, but giving the width makes the height required too; without them both are 0.
    const bool hasSize = *callback == game::NativeCallback::notifyScreenSizeChanged || !words.atEnd();
    const int width = hasSize ? static_cast<int>(words.number(1, kLargestScreen)) : 0;
    const int height = hasSize ? static_cast<int>(words.number(1, kLargestScreen)) : 0;
    return [&harness, which = *callback, width, height] { harness.callback(which, width, height); };
}

// Arguments are read in the capture lists, which run during parsing, not when the function is
// called. The functions hold references to the harness and to extras, so they must be called while
// both still exist.
std::function<void()> parse(Harness& harness, Words& words, Json& extras) {
    const std::string name = words.word();
    if (name == "down") return [&harness, point = words.point()] { harness.down(point); };
    if (name == "move") return [&harness, point = words.point()] { harness.move(point); };
    if (name == "up") return [&] { harness.up(); };
    if (name == "wait") return [&harness, seconds = words.number(0, kLongestWait)] { harness.wait(seconds); };
    if (name == "back") return [&] { harness.back(); };
    if (name == "background") return [&] { harness.background(); };
    if (name == "foreground") return [&] { harness.foreground(); };
    if (name == "host") return parseCallback(harness, words);
    if (name == "banner") {
        return [&harness, scale = static_cast<float>(words.number(0.01, 100))] {
            harness.setBannerScale(scale);
        };
    }
    if (name == "look") return [&] { extras["nodes"] = describe(harness.look()); };
    if (name == "shot") {
        return [&harness, file = words.rest()] {
            // This can fail only when the command runs, yet it throws the same type as a parsing
            // mistake so that runCommand reports it in the answer.
            if (!harness.shot(file)) throw std::invalid_argument("cannot write " + file);
        };
    }
    throw std::invalid_argument("there is no command called " + name);
}

}  // namespace

std::string runCommand(Harness& harness, const std::string& line) {
    Json extras = Json::object();
    try {
        Words words(line);
        const auto command = parse(harness, words, extras);
        if (!words.atEnd()) throw std::invalid_argument("too many words");
        command();
    } catch (const std::invalid_argument& error) {
        extras["error"] = error.what();
    }
    // Taking the events empties the list, even when the command failed. The first answer also
    // carries those from the launch.
    Json answer{{"screen", harness.screen()}, {"events", harness.takeEvents()}};
    answer.update(extras);
    // Error texts quote the input, which may not be valid UTF-8; such bytes are replaced, where
    // the default handler would throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace drive
