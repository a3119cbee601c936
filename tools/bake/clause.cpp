/*
 * Splits a clause into its name and arguments, and checks an argument only when it is asked for.
 */
#include "bake/clause.h"

#include "bake/script.h"

namespace bake {

Clause::Clause(const std::string& text) : arguments_(splitWords(text)) {
    if (arguments_.empty()) throw std::invalid_argument("a '|' or '+' has nothing beside it");
    name_ = arguments_.front();
    arguments_.erase(arguments_.begin());
}

const std::string& Clause::word(size_t index) const {
    if (index >= arguments_.size()) throw std::invalid_argument("'" + name_ + "' needs more arguments");
    return arguments_[index];
}

double Clause::number(size_t index) const {
    return toNumber(word(index));
}

// The default replaces only a missing argument. One that is present but not a number is still
// handed to `toNumber`.
double Clause::number(size_t index, double otherwise) const {
    return index < arguments_.size() ? number(index) : otherwise;
}

}  // namespace bake
