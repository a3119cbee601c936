// Start-up time and memory, against a program that only opens the same window.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "platform/system.h"
#include "rig.h"

namespace bench {
namespace {

struct Run {
    double secondsToFirstFrame = 0;
    std::vector<double> mebibytes;
};

Run run(const std::string& command) {
    // `exec` puts the program in the place of popen's shell. Only the folder is quoted, so that
    // the shell still splits "bench-game-process 2" into a name and an argument.
    const std::string line =
        "exec '" + platform::programAssetFolder().parent_path().string() + "'/" + command;
    Run result;
    // Declared outside the timed work, so that the program runs on after its first figure; pclose
    // then waits for its end.
    std::unique_ptr<FILE, int (*)(FILE*)> output(nullptr, pclose);
    const auto readFigure = [&] {
        double figure = 0;
        const bool isThere = std::fscanf(output.get(), "%lf", &figure) == 1;
        if (isThere) result.mebibytes.push_back(figure);
        return isThere;
    };
    // The clock covers starting the process and stops at the first figure, which the program
    // flushes once its first frame is drawn.
    result.secondsToFirstFrame = secondsFor([&] {
        output.reset(popen(line.c_str(), "r"));
        if (!output || !readFigure()) throw std::runtime_error(command + " did not start");
    });
    while (readFigure()) {
    }
    return result;
}

void startUp(benchmark::State& state) {
    double bare = 0;
    double game = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        bare += run("bench-bare-window").secondsToFirstFrame;
        const double seconds = run("bench-game-process").secondsToFirstFrame;
        game += seconds;
        state.SetIterationTime(seconds);
    }
    // A ratio of sums: 2 s for all bare runs and 5 s for the game's give 2.5.
    state.counters["x_bare_window"] = game / bare;
}

void memory(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        const double bare = run("bench-bare-window").mebibytes.at(0);
        // Two tours make three figures: title, first tour, second tour. `at` throws if one is
        // missing.
        const auto game = run("bench-game-process 2").mebibytes;
        state.counters["title_MiB_above"] = game.at(0) - bare;
        state.counters["tour_MiB_above"] = game.at(1) - bare;
        // Growth of the peak: 300 MiB and then 306 MiB give 2.
        state.counters["second_tour_percent"] = 100 * (game.at(2) / game.at(1) - 1);
    }
}

}  // namespace

void registerProcessBenchmarks() {
    benchmark::RegisterBenchmark("StartUp", startUp)
        ->UseManualTime()
        ->Iterations(20)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Memory", memory)->Iterations(1)->Unit(benchmark::kSecond);
}

}  // namespace bench
