// What frames cost, each as a multiple ("x_floor") of a frame that clears the window and draws one
// full-screen picture on the same renderer. The two are timed in turns, so that they share any noise.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <set>

#include "common/reveal_painting.h"
#include "rig.h"

namespace bench {
namespace {

using namespace game;

/// Returns the floor, in seconds.
double compare(
    benchmark::State& state, const drive::Harness& game, const std::function<void()>& work,
    const std::function<void()>& prepare = [] {}) {
    const Floor floor(game);
    std::vector<double> floors;
    std::vector<double> works;
    for ([[maybe_unused]] const auto iteration : state) {
        prepare();
        floors.push_back(secondsFor([&] { floor.frame(); }));
        works.push_back(secondsFor(work));
        state.SetIterationTime(works.back());
    }
    state.counters["x_floor"] = median(works) / median(floors);
    return median(floors);
}

/// Plays a screen for up to `gestures`, telling `rested` after each. It stops short of leaving the screen.
void playOn(drive::Harness& game, test::Stop stop, int gestures, const std::function<void(int)>& rested) {
    test::RandomPlayer player(game, 1);
    const std::string screen = player.jumpTo(stop);
    game.wait(2);
    for (int gesture = 0; game.screen() == screen && !stage().isChangingScene(); ++gesture) {
        rested(gesture);
        if (gesture == gestures) return;
        player.play();
        // Every locked item is bought at once, for the most that can be on screen.
        game.callback(NativeCallback::callCppMethod);
        game.takeEvents();
    }
}

/// The large pictures in view, which decide what a frame costs.
std::string largePictures(const drive::Harness& game) {
    std::string names;
    for (const drive::Seen& seen : game.look()) {
        if (seen.box.size().x * seen.box.size().y > 300 * 300) names += seen.picture;
    }
    return names;
}

/// The number of gestures after which the screen costs most to draw.
int heaviestMoment(test::Stop stop) {
    // Enough for the random player to reach the end of every scene that has one.
    constexpr int kGestures = 3000;
    drive::Harness game;
    std::set<std::string> looks;
    int heaviest = 0;
    double most = 0;
    playOn(game, stop, kGestures, [&](int gesture) {
        const bool isNewLook = looks.size() < 150 && looks.insert(largePictures(game)).second;
        if (!isNewLook && gesture % 40 != 0) return;
        double least = 1;
        for (int i = 0; i < 5; ++i) least = std::min(least, secondsFor([&] { showFrame(game); }));
        if (least > most) heaviest = gesture;
        most = std::max(most, least);
    });
    return heaviest;
}

/// The game stands still at that moment, so every round draws the same frame; its logic is timed afterwards.
void heaviestFrame(benchmark::State& state, test::Stop stop) {
    const int gestures = heaviestMoment(stop);
    drive::Harness game;
    playOn(game, stop, gestures, [](int) {});
    state.SetLabel(game.screen());
    const double floor = compare(state, game, [&] { showFrame(game); });
    const double logic = secondsFor([&] { game.wait(1); }) * kFrame / floor;
    state.counters["logic_x_floor"] = logic;
    state.counters["x_floor"] += logic;
}

void opening(benchmark::State& state, test::Stop stop) {
    drive::Harness game;
    test::RandomPlayer player(game, 1);
    const auto dropEverything = [&] {
        stage().replaceScene(std::make_shared<Scene>(""));
        game.wait(kFrame);
    };
    const auto open = [&] {
        state.SetLabel(player.jumpTo(stop));
        showFrame(game);
    };
    compare(state, game, open, dropEverything);
}

/// The widest brush, 60 units a frame, over a snapshot of the whole screen.
void paintingStroke(benchmark::State& state) {
    drive::Harness game;
    test::RandomPlayer(game, 1).jumpTo({Screen::FeetSpa});
    auto& screen = dynamic_cast<Layer&>(*stage().runningScene()->children().front());
    RevealPainting painting(screen);
    painting.setMask({&screen});
    compare(state, game, [&] {
        painting.stroke({354, 600}, {414, 600}, 5);
        game.wait(kFrame);
        showFrame(game);
    });
}

/// The animal spa with all of the trimmer's eighty bursts alive at once.
void trimmerParticles(benchmark::State& state) {
    drive::Harness game;
    test::RandomPlayer(game, 1).jumpTo({Screen::Animal_Spa_View});
    game.wait(2);
    const auto burst = [&] {
        game.wait(5);
        for (int i = 0; i < 80; ++i) {
            addBurst(*stage().runningScene(), "eyebrow.plist",
                     {randomBetween(250, 520), randomBetween(450, 850)}, 1);
        }
        game.wait(0.3);
    };
    const auto frame = [&] {
        game.wait(kFrame);
        showFrame(game);
    };
    compare(state, game, frame, burst);
}

template <class... Arguments>
void add(const std::string& name, int iterations, Arguments... arguments) {
    benchmark::RegisterBenchmark(name.c_str(), arguments...)
        ->UseManualTime()
        ->Iterations(iterations)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

void registerFrameBenchmarks() {
    for (const test::Stop stop : test::everyStop(false)) {
        const std::string number = std::to_string(static_cast<int>(stop.screen));
        add("Frame/" + number, 60, heaviestFrame, stop);
        add("Open/" + number, 7, opening, stop);
    }
    add("PaintingStroke", 100, paintingStroke);
    add("TrimmerParticles", 100, trimmerParticles);
}

}  // namespace bench
