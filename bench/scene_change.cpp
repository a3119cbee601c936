// What a change of scene costs: the longest frame from the request until the new screen is wholly shown, as a
// multiple of the floor, with none of the new screen's pictures loaded before. The frames come at the frame
// loop's pace, because the pictures are decoded on other threads in the meantime.

#include <benchmark/benchmark.h>

#include <thread>

#include "common/screen_setup.h"
#include "rig.h"

namespace bench {
namespace {

using namespace game;
using Clock = std::chrono::steady_clock;

/// How a player comes to each screen: the way back out of a level wipes to a hub or a level screen, and
/// so does the world choice's home button to the title. All the others are faded to.
Transition arrival(Screen screen) {
    switch (screen) {
        case Screen::Mainscreen:
        case Screen::LevelScreen:
        case Screen::Level_Screen:
        case Screen::Girl_LegSpa_LEVEL_SCREEN:
        case Screen::Girl_HairDesign_LEVEL_SCREEN:
        case Screen::Girl_NecklessDesign_LEVEL_SCREEN:
        case Screen::Girl_Ring_Maker_LEVEL_SCREEN: return kWipe;
        default: return kFade;
    }
}

/// Runs a change of scene at the frame loop's pace, with a frame of the floor before each of its frames so
/// that the two share any noise. Adds the floor's times to `floors` and returns the longest frame, in
/// seconds.
double longestFrameOfChange(drive::Harness& game, const Floor& floor, test::Stop stop,
                            std::vector<double>& floors) {
    const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
    auto due = Clock::now();
    double longest = 0;
    bool isAsked = false;
    do {
        floors.push_back(secondsFor([&] { floor.frame(); }));
        longest = std::max(longest, secondsFor([&] {
                               if (!std::exchange(isAsked, true)) goTo(stop.screen, arrival(stop.screen));
                               game.wait(kFrame);
                               showFrame(game);
                           }));
        due += interval;
        std::this_thread::sleep_until(due);
    } while (stage().isChangingScene());
    return longest;
}

void sceneChange(benchmark::State& state, test::Stop stop) {
    drive::Harness game;
    const Floor floor(game);
    std::vector<double> floors;
    std::vector<double> longest;
    for ([[maybe_unused]] const auto iteration : state) {
        // A window of one colour stands for the screen that is left. Cutting to it frees every picture.
        auto left = std::make_shared<Scene>("");
        left->add<ColourLayer>(0, kBlack, kOpaque);
        stage().replaceScene(left);
        game.wait(kFrame);
        showFrame(game);
        test::chooseTheWayTo(stop);
        longest.push_back(longestFrameOfChange(game, floor, stop, floors));
        state.SetIterationTime(longest.back());
        state.SetLabel(game.screen());
    }
    state.counters["longest_x_floor"] = median(longest) / median(floors);
}

}  // namespace

void registerSceneChangeBenchmarks() {
    for (const test::Stop stop : test::everyStop(false)) {
        benchmark::RegisterBenchmark(("SceneChange/" + std::to_string(static_cast<int>(stop.screen))).c_str(),
                                     sceneChange, stop)
            ->UseManualTime()
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace bench
