/*
 * Loads SVG sheets with pugixml and copies single layers out of them as markup that needs no other
 * file. Loading indexes the elements of each sheet by id and its style rules by class. For each
 * lift a Lifter builds a new document: the layer goes in below copies of its ancestors, links met
 * on the way are queued, and the queue is worked off into a defs element until it is empty. Class
 * rules are written into style attributes before attributes are rewritten, so their links and
 * colours are treated as well.
 */
#include "bake/sheets.h"

#include <algorithm>
#include <sstream>

#include "bake/script.h"

namespace bake {
namespace {

constexpr auto kNowhere = std::string::npos;

void forEachElement(pugi::xml_node node, const std::function<void(pugi::xml_node)>& visit) {
    visit(node);
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) forEachElement(child, visit);
    }
}

/// Adds the `.name { ... }` rules of a style sheet to `classes`.
void readClasses(std::string css, std::map<std::string, std::string>& classes) {
    for (size_t start = css.find("/*"); start != kNowhere; start = css.find("/*")) {
        // A comment without an end runs to the end of the text: min turns npos into the size, so
        // adding 2 cannot wrap round, and erase stops at the last character.
        css.erase(start, std::min(css.find("*/", start), css.size()) + 2 - start);
    }
    std::istringstream in(css);
    for (std::string names, body; std::getline(in, names, '{') && std::getline(in, body, '}');) {
        for (const std::string& name : splitOutsideBrackets(names, ',')) {
            if (!name.starts_with('.') || name.find(' ') != kNowhere) {
                throw std::invalid_argument("only '.class' rules are understood, not '" + name + "'");
            }
            classes[name.substr(1)] += trim(body) + ";";
        }
    }
}

/// The file that an `<?xml-stylesheet href="..."?>` instruction names.
std::string linkedFile(const std::string& instruction) {
    const size_t start = instruction.find("href=\"") + 6;
    return instruction.substr(start, instruction.find('"', start) - start);
}

/// The renderer draws a path up to the first fault in its data and says nothing, so the fault is found here.
void checkPathData(pugi::xml_node element, const std::string& text, const fs::path& file) {
    if (!element.attribute("d")) return;
    const std::string data = trim(element.attribute("d").value());
    // Only the characters and the first command are checked here. An empty path is refused too, as
    // it does not begin with a move.
    const size_t wrong = data.find_first_not_of("MmLlHhVvCcSsQqTtAaZz0123456789.,eE+- \t\r\n");
    if (wrong == kNowhere && (data.starts_with('M') || data.starts_with('m'))) return;
    const auto line = std::count(text.begin(), text.begin() + element.offset_debug(), '\n') + 1;
    throw SourceError(
        file.string() + ":" + std::to_string(line),
        wrong == kNowhere ? "a path must begin with a move" : "a path holds '" + data.substr(wrong, 1) + "'");
}

}  // namespace

/// Copies one layer and, one after the other, everything that it refers to. Ids get their sheet's name
/// in front, so that sheets cannot clash.
class Sheets::Lifter {
public:
    Lifter(const Sheets& sheets, const Restyling& restyling) : sheets_(sheets), restyling_(restyling) {}

    std::string lift(const std::string& sheetName, const std::string& id) {
        const pugi::xml_node layer = find(sheetName, id);
        pugi::xml_node definitions = result_.append_child("defs");
        pugi::xml_node copy = copyAncestors(layer.parent(), sheetName).append_copy(layer);
        // A layer hidden on its sheet by this attribute still shows when it is asked for by name.
        copy.remove_attribute("display");
        adopt(copy, sheetName);

        while (!wanted_.empty()) {
            const auto [sheet, name] = wanted_.back();
            wanted_.pop_back();
            // Tested only now, as the element may have been copied since it was queued, on its own
            // or inside another. This also ends circles of links.
            if (!copied_.contains(sheet + "--" + name))
                adopt(definitions.append_copy(find(sheet, name)), sheet);
        }
        std::ostringstream markup;
        // Raw format adds no blanks or line breaks, and print, unlike save, adds no XML
        // declaration, so the markup can go inside another document.
        result_.print(markup, "", pugi::format_raw);
        return markup.str();
    }

private:
    pugi::xml_node find(const std::string& sheetName, const std::string& id) const {
        const auto sheet = sheets_.sheets_.find(sheetName);
        if (sheet == sheets_.sheets_.end()) throw std::invalid_argument("no sheet is called " + sheetName);
        const auto element = sheet->second.elements.find(id);
        if (element == sheet->second.elements.end()) {
            throw std::invalid_argument(sheet->second.file.string() + " has no layer '" + id + "'");
        }
        return element->second;
    }

    /// Empty groups that hand down the transforms and paint of the layer's surroundings.
    pugi::xml_node copyAncestors(pugi::xml_node ancestor, const std::string& sheetName) {
        // An id kept here would mark the ancestor as copied, and a link to it would then find this
        // bare group.
        static const std::set<std::string> kNotHandedDown = {"id", "display", "width", "height", "viewBox"};
        // The recursion climbs to the document first, so the outermost group is made first and
        // each further one goes inside it. The root svg becomes a plain group as well.
        if (ancestor.type() != pugi::node_element) return result_;
        pugi::xml_node group = copyAncestors(ancestor.parent(), sheetName).append_child("g");
        for (const pugi::xml_attribute attribute : ancestor.attributes()) {
            const std::string name = attribute.name();
            if (!kNotHandedDown.contains(name) && !name.starts_with("xmlns") && name.find(':') == kNowhere) {
                group.append_copy(attribute);
            }
        }
        // The group is still childless here, so adopt treats it alone; the layer is adopted
        // separately and no id gets its prefix twice.
        adopt(group, sheetName);
        return group;
    }

    void adopt(pugi::xml_node copy, const std::string& sheetName) {
        forEachElement(copy, [&](pugi::xml_node element) {
            // This needs the id as the sheet has it and leaves a style attribute for the loop
            // below, so it comes first.
            inlineStyle(element, sheets_.sheets_.at(sheetName));
            for (pugi::xml_attribute attribute : element.attributes()) {
                const std::string name = attribute.name();
                std::string value = attribute.value();
                if (name == "id") {
                    value.insert(0, sheetName + "--");
                    copied_.insert(value);
                } else if (name == "href" || name == "xlink:href") {
                    value = link(value, sheetName);
                } else if (name != "d") {
                    // Links go first: `url(#fade)` has become `url(#hat--fade)` before recolour
                    // looks for `#`, so the id no longer reads as hex digits.
                    value = recolour(relink(value, sheetName));
                }
                attribute.set_value(value.c_str());
            }
        });
    }

    void inlineStyle(pugi::xml_node element, const Sheet& sheet) const {
        std::string style;
        const auto addClass = [&](const std::string& name) {
            const auto rule = sheet.classes.find(name);
            if (rule == sheet.classes.end()) {
                throw std::invalid_argument(sheet.file.string() + " has no class '" + name + "'");
            }
            style += rule->second;
        };
        // Of declarations with equal weight the later wins in CSS, so an added class outranks the
        // one that brought it in, the element's own style outranks the classes, and hiding
        // outranks them all.
        for (const std::string& name : splitWords(element.attribute("class").value())) {
            addClass(name);
            const auto added = restyling_.addedClasses.find(name);
            if (added != restyling_.addedClasses.end()) addClass(added->second);
        }
        style += element.attribute("style").value();
        if (restyling_.hiddenIds.contains(element.attribute("id").value())) style += ";display:none";
        element.remove_attribute("class");
        element.remove_attribute("style");
        if (!style.empty()) element.append_attribute("style") = style.c_str();
    }

    /// Turns "#id" or "../sheet.svg#id" into a link to the copy, and orders that copy.
    std::string link(const std::string& target, const std::string& sheetName) {
        const size_t hash = target.find('#');
        if (hash == kNowhere) throw std::invalid_argument(sheetName + " links to no layer: " + target);
        // On the sheet `hat`, `#glow` becomes `#hat--glow`, and `../room.svg#lamp` becomes
        // `#room--lamp`; folders do not count.
        const std::string sheet = hash == 0 ? sheetName : fs::path(target.substr(0, hash)).stem().string();
        try {
            find(sheet, target.substr(hash + 1));
        } catch (const std::invalid_argument& error) {
            // Said at once, as the link's own sheet is what needs mending.
            throw std::invalid_argument(sheets_.sheets_.at(sheetName).file.string() + " links to " + target +
                                        ", but " + error.what());
        }
        wanted_.emplace_back(sheet, target.substr(hash + 1));
        return "#" + sheet + "--" + target.substr(hash + 1);
    }

    std::string relink(std::string value, const std::string& sheetName) {
        for (size_t at = value.find("url("); at != kNowhere; at = value.find("url(", at + 1)) {
            const size_t length = value.find(')', at) - at - 4;
            value.replace(at + 4, length, link(value.substr(at + 4, length), sheetName));
        }
        return value;
    }

    std::string recolour(std::string value) const {
        if (restyling_.colourChanges.empty()) return value;
        for (size_t at = value.find('#'); at != kNowhere; at = value.find('#', at + 1)) {
            // Where the colour ends the value, find_first_of gives npos and the length is far too
            // large; substr and replace cut it to what is there.
            const size_t length = value.find_first_of("; )", at) - at;
            auto colour = Colour::parse(value.substr(at, length));
            if (!colour) continue;
            for (const auto& change : restyling_.colourChanges) colour = change(*colour);
            value.replace(at, length, colour->hex());
        }
        return value;
    }

    const Sheets& sheets_;
    const Restyling& restyling_;
    pugi::xml_document result_;
    std::vector<std::pair<std::string, std::string>> wanted_;
    std::set<std::string> copied_;
};

Sheets::Sheets(const fs::path& folder) {
    for (const fs::path& file : findFiles(folder, ".svg")) {
        try {
            load(file);
        } catch (const std::invalid_argument& error) {
            throw SourceError(file.string(), error.what());
        }
    }
}

void Sheets::load(const fs::path& file) {
    Sheet& sheet = sheets_[file.stem().string()];
    // A new entry has no file yet; one that has means two files with one stem, such as a/hat.svg
    // and b/hat.svg.
    if (!sheet.file.empty()) throw std::invalid_argument("has the same name as " + sheet.file.string());
    sheet.file = file;

    const std::string text = readFile(file);
    // By default pugixml drops processing instructions, and xml-stylesheet is one.
    const auto parsed = sheet.document.load_string(text.c_str(), pugi::parse_default | pugi::parse_pi);
    if (!parsed) {
        const auto line = std::count(text.begin(), text.begin() + parsed.offset, '\n') + 1;
        throw SourceError(file.string() + ":" + std::to_string(line), parsed.description());
    }
    // Linked style sheets are read before the style elements, whose declarations thus come later
    // and win.
    for (const pugi::xml_node link : sheet.document.children("xml-stylesheet")) {
        readClasses(readFile(file.parent_path() / linkedFile(link.value())), sheet.classes);
    }
    forEachElement(sheet.document.document_element(), [&](pugi::xml_node element) {
        checkPathData(element, text, file);
        if (element.name() == std::string("style")) readClasses(element.text().get(), sheet.classes);
        const std::string id = element.attribute("id").value();
        // The stored nodes are handles into sheet.document, so they hold only as long as it does.
        if (!id.empty() && !sheet.elements.emplace(id, element).second) {
            throw std::invalid_argument("two elements have the id '" + id + "'");
        }
    });
}

std::string Sheets::lift(const std::string& sheetName, const std::string& id,
                         const Restyling& restyling) const {
    // Each lift needs a new Lifter, as the document, the queue and the set of copied ids belong to
    // one layer.
    return Lifter(*this, restyling).lift(sheetName, id);
}

}  // namespace bake
