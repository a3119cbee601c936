/*
 * Starts one harness from the command line and answers each line of standard input with a line of
 * output until the input ends. It exits with 2 for bad arguments and 1 for an exception.
 */
#include <charconv>
#include <iostream>

#include "drive/commands.h"

namespace {

std::optional<drive::Options> readOptions(const std::vector<std::string>& args) {
    drive::Options options;
    if (args.size() % 2 != 0) return std::nullopt;
    for (size_t i = 0; i < args.size(); i += 2) {
        const std::string& value = args[i + 1];
        if (args[i] == "--store") {
            options.store = value;
            continue;
        }
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), options.seed);
        // The number must fill the whole value, so 12x is refused, as are negative and overflowing
        // seeds.
        if (args[i] != "--seed" || error != std::errc() || *end != '\0') return std::nullopt;
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto options = readOptions({argv + 1, argv + argc});
        if (!options) {
            std::cerr << "usage: glimmerwoodia-drive [--store DIR] [--seed N]\n";
            return 2;
        }
        drive::Harness harness(*options);
        for (std::string line; std::getline(std::cin, line);)
            std::cout << drive::runCommand(harness, line) << std::endl;
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "glimmerwoodia-drive: " << error.what() << '\n';
        return 1;
    }
}
