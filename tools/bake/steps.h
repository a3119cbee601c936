#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/picture.h"
#include "bake/sheets.h"

namespace bake {

/// One `| name arguments` of a formula.
class Step {
public:
    explicit Step(const std::string& text);

    /// Steps are of three kinds. Each of these returns false when the step is of another.
    bool restyle(Restyling& restyling) const;
    bool frame(Cut& cut) const;
    bool transform(Picture& picture, const std::function<Picture(const std::string&)>& readFormula) const;

    const std::string& name() const { return name_; }

private:
    bool reshape(Picture& picture) const;
    bool filter(Picture& picture) const;

    const std::string& word(size_t index) const;
    double number(size_t index) const;
    double number(size_t index, double otherwise) const;
    Colour colour(size_t index) const;

    std::string name_;
    std::vector<std::string> arguments_;
};

}  // namespace bake
