#pragma once

#include <chrono>
#include <functional>

#include "platform/machine.h"
#include "probe.h"
#include "support/random_player.h"

namespace bench {

inline constexpr double kFrame = 1.0 / 60;

/// Draws the game's current frame into its window, as the frame loop does, and waits for it.
inline void showFrame(const drive::Harness& game) {
    game.machine().renderer.present([] { engine::stage().draw(); });
    finishDrawing(game.machine().window.renderer());
}

inline double secondsFor(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void registerFrameBenchmarks();
void registerProcessBenchmarks();

}  // namespace bench
