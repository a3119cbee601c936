#pragma once

#include <string>

#include "bake/script.h"

namespace bake {

/// Works out a sum with + - * / % and brackets, such as "(n - 1) * 12.5". While some of its names are
/// not among `variables`, the result is the sum in braces again, with the known ones filled in.
std::string simplify(const std::string& sum, const Variables& variables);

}  // namespace bake
