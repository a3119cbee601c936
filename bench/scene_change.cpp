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
/// that the two share any noise. Adds the floor's times to `floors` and returns the time of each frame, in
/// seconds.
std::vector<double> framesOfChange(drive::Harness& game, const Floor& floor, test::Stop stop,
                                   std::vector<double>& floors) {
    const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
    auto due = Clock::now();
    std::vector<double> frames;
    do {
        floors.push_back(secondsFor([&] { floor.frame(); }));
        frames.push_back(secondsFor([&] {
            if (frames.empty()) goTo(stop.screen, arrival(stop.screen));
            game.wait(kFrame);
            showFrame(game);
        }));
        due += interval;
        std::this_thread::sleep_until(due);
    } while (stage().isChangingScene());
    return frames;
}

void sceneChange(benchmark::State& state, test::Stop stop) {
    drive::Harness game;
    const Floor floor(game);
    std::vector<double> floors;
    // A change takes the same number of frames every time. Each frame's time is the median of its runs, so
    // that a moment when the machine was busy elsewhere does not count as the game's.
    std::vector<std::vector<double>> runsOfFrame;
    for ([[maybe_unused]] const auto iteration : state) {
        // A window of one colour stands for the screen that is left. Cutting to it frees every picture.
        auto left = std::make_shared<Scene>("");
        left->add<ColourLayer>(0, kBlack, kOpaque);
        stage().replaceScene(left);
        game.wait(kFrame);
        showFrame(game);
        test::chooseTheWayTo(stop);
        const std::vector<double> frames = framesOfChange(game, floor, stop, floors);
        runsOfFrame.resize(std::max(runsOfFrame.size(), frames.size()));
        for (size_t frame = 0; frame < frames.size(); ++frame) runsOfFrame[frame].push_back(frames[frame]);
        state.SetIterationTime(*std::ranges::max_element(frames));
        state.SetLabel(game.screen());
    }
    double longest = 0;
    for (const std::vector<double>& runs : runsOfFrame) longest = std::max(longest, median(runs));
    state.counters["longest_x_floor"] = longest / median(floors);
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
