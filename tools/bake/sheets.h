#pragma once

#include <functional>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "bake/colour.h"
#include "bake/job.h"

namespace bake {

/// Changes made to a drawing as it is lifted off its sheet.
struct Restyling {
    std::set<std::string> hiddenIds;
    std::map<std::string, std::string> addedClasses;  ///< Whatever has the key also gets the value.
    std::vector<std::function<Colour(Colour)>> colourChanges;
};

/// All SVG sheets, known by their file names without folder and extension.
class Sheets {
public:
    explicit Sheets(const fs::path& folder);

    /// SVG markup that draws one layer where it stands on its sheet. It is self-contained: it brings
    /// exactly the gradients, shapes and styles that the layer uses, from whichever sheet.
    std::string lift(const std::string& sheetName, const std::string& id, const Restyling& restyling) const;

private:
    struct Sheet {
        fs::path file;
        pugi::xml_document document;
        std::map<std::string, pugi::xml_node> elements;  ///< By id.
        std::map<std::string, std::string> classes;      ///< Class name -> declarations.
    };
    class Lifter;

    void load(const fs::path& file);

    std::map<std::string, Sheet> sheets_;
};

}  // namespace bake
