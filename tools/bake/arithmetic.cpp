/*
 * Fills variables into a sum and works it out by recursive descent: `sum` calls `product`, which
 * calls `factor`, which returns to `sum` for brackets. That nesting gives the usual precedence. A
 * sum with an unknown name is not calculated but handed back in braces, partly filled.
 */
#include "bake/arithmetic.h"

#include <cmath>
#include <sstream>

namespace bake {
namespace {

class Calculator {
public:
    explicit Calculator(const std::string& text) : text_(text), in_(text) {}

    double result() {
        const double value = sum();
        // Anything left over is an error, as in "2+3)".
        if (!(in_ >> std::ws).eof()) fail();
        return value;
    }

private:
    double sum() {
        // Works from left to right: 7-2-1 is 4, not 6.
        double value = product();
        while (true) {
            if (accept('+')) {
                value += product();
            } else if (accept('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        double value = factor();
        while (true) {
            if (accept('*')) {
                value *= factor();
            } else if (accept('/')) {
                value /= factor();
            } else if (accept('%')) {
                // Works on fractions and keeps the sign of the left side: 7.5%2 is 1.5, -7%3 is
                // -1.
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    double factor() {
        if (accept('-')) return -factor();
        double value = 0;
        if (accept('(')) {
            value = sum();
            if (!accept(')')) fail();
        } else if (!(in_ >> value)) {
            fail();
        }
        return value;
    }

    // Consumes the sign only if it comes next after spaces; otherwise it stays for the caller's
    // next attempt.
    bool accept(char sign) {
        if ((in_ >> std::ws).eof() || in_.peek() != sign) return false;
        in_.get();
        return true;
    }

    [[noreturn]] void fail() const { throw std::invalid_argument("cannot work out {" + text_ + "}"); }

    std::string text_;
    std::istringstream in_;
};

}  // namespace

std::string simplify(const std::string& sum, const Variables& variables) {
    std::string filled;
    bool complete = true;
    for (size_t i = 0; i < sum.size();) {
        if (std::isalpha(static_cast<unsigned char>(sum[i])) == 0) {
            filled += sum[i++];
            continue;
        }
        // The scan stops at the end by itself, since `sum[sum.size()]` is a null character.
        std::string name;
        while (std::isalnum(static_cast<unsigned char>(sum[i])) != 0 || sum[i] == '_') name += sum[i++];
        const auto variable = variables.find(name);
        complete = complete && variable != variables.end();
        // Brackets keep a value whole: with w as "3+1", w*2 becomes (3+1)*2 = 8, not 5.
        filled += variable != variables.end() ? "(" + variable->second + ")" : name;
    }
    if (!complete) return "{" + filled + "}";
    std::ostringstream out;
    // The stream's default precision keeps six significant digits: 10/3 gives 3.33333.
    out << Calculator(filled).result();
    return out.str();
}

}  // namespace bake
