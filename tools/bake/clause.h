#pragma once

#include <string>
#include <vector>

namespace bake {

/// A name and its arguments, such as "rotate 30 384 204". Asking for an argument that is missing or of
/// the wrong kind throws.
class Clause {
public:
    explicit Clause(const std::string& text);

    const std::string& name() const { return name_; }
    const std::vector<std::string>& arguments() const { return arguments_; }

    const std::string& word(size_t index) const;
    double number(size_t index) const;
    double number(size_t index, double otherwise) const;

private:
    std::string name_;
    std::vector<std::string> arguments_;
};

}  // namespace bake
