#pragma once

#include <functional>
#include <string>

#include "bake/clause.h"
#include "bake/picture.h"
#include "bake/sheets.h"

namespace bake {

/// One `| name arguments` of a picture's formula.
class Step : public Clause {
public:
    using Clause::Clause;

    /// Steps are of three kinds. Each of these returns false when the step is of another.
    bool restyle(Restyling& restyling) const;
    bool frame(Cut& cut) const;
    bool transform(Picture& picture, const std::function<Picture(const std::string&)>& readFormula) const;

private:
    bool reshape(Picture& picture) const;
    bool filter(Picture& picture) const;

    Colour colour(size_t index) const;
};

}  // namespace bake
