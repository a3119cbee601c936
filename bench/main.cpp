/*
 * Registers three groups of benchmarks, then runs what the command line selects; an unknown
 * argument ends it with 2.
 */
#include <benchmark/benchmark.h>

#include "rig.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    bench::registerFrameBenchmarks();
    bench::registerSceneChangeBenchmarks();
    bench::registerProcessBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
