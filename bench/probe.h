#pragma once

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace bench {

/// Returns when the renderer has really drawn all it was given, which presenting does not wait for.
inline void finishDrawing(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

/// Prints the most memory that this process has held so far, in MiB, for the benchmark to read.
inline void reportPeakMemory() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kibibytes = 0;
    status >> kibibytes;
    std::printf("%f\n", kibibytes / 1024);
    std::fflush(stdout);
}

}  // namespace bench
