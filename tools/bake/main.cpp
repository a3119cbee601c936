/*
 * Turns the command line into one of three baking jobs and reports the outcome as an exit status:
 * 0 when the job is done, 1 when it threw, with the message on the error stream, and 2 when the
 * arguments fit no job.
 */
#include <algorithm>
#include <cstring>
#include <iostream>

#include "bake/baker.h"
#include "bake/contact_sheet.h"

namespace {

constexpr const char* kUsage = R"(usage:
  bake all SOURCES OUTPUT             bake whatever has changed
  bake draw SOURCES FORMULA FILE.png  draw one formula
  bake contact FILE.png PICTURE...    lay pictures out side by side
)";

int run(const std::vector<std::string>& args) {
    if (args.size() == 3 && args[0] == "all") {
        const int count = bake::bakeAll(args[1], args[2], bake::digest(bake::readFile("/proc/self/exe")));
        if (count > 0) std::cout << "Baked " << count << " files\n";
    } else if (args.size() == 4 && args[0] == "draw") {
        bake::bakeFormula(args[1], args[2], args[3]);
    } else if (args.size() >= 3 && args[0] == "contact") {
        std::vector<bake::fs::path> pictures(args.begin() + 2, args.end());
        // strverscmp compares runs of digits by value, so frame2.png comes before frame10.png,
        // where a plain string order would swap them.
        std::ranges::sort(pictures,
                          [](const auto& a, const auto& b) { return strverscmp(a.c_str(), b.c_str()) < 0; });
        bake::writeContactSheet(pictures, args[1]);
    } else {
        std::cerr << kUsage;
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
