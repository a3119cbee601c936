#pragma once

#include <SDL_image.h>

#include <algorithm>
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

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// The yardstick of every cost: a frame that clears the window and draws one full-screen picture, on the
/// game's own renderer.
class Floor {
public:
    explicit Floor(const drive::Harness& game)
        : renderer_(game.machine().window.renderer()),
          picture_(IMG_LoadTexture(renderer_, game.machine().folder.pathOf("MainScreen_bg.jpg").c_str())) {}

    void frame() const {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, picture_.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        finishDrawing(renderer_);
    }

private:
    SDL_Renderer* renderer_;
    platform::Handle<SDL_Texture, SDL_DestroyTexture> picture_;
};

void registerFrameBenchmarks();
void registerSceneChangeBenchmarks();
void registerProcessBenchmarks();

}  // namespace bench
