// Starts the game on a fresh store and reports its peak memory at the first title frame, then after each of
// as many tours of all screens as the argument asks for.

#include <unistd.h>

#include "rig.h"

int main(int argc, char** argv) {
    constexpr int kGesturesPerScreen = 150;
    const auto store =
        std::filesystem::temp_directory_path() / ("glimmerwoodia-bench-" + std::to_string(getpid()));
    {
        drive::Harness game({.store = store, .soundFromTheStart = false});
        game.wait(bench::kFrame);
        bench::showFrame(game);
        bench::reportPeakMemory();
        game.machine().audio.start();

        for (int tour = argc > 1 ? std::atoi(argv[1]) : 0; tour > 0; --tour) {
            test::RandomPlayer player(game, 1);
            for (const test::Stop stop : test::everyStop(true)) {
                const std::string screen = player.jumpTo(stop);
                for (int gesture = 0; gesture < kGesturesPerScreen && game.screen() == screen; ++gesture) {
                    player.play();
                    if (gesture % 10 == 0) bench::showFrame(game);
                    game.takeEvents();
                }
            }
            bench::reportPeakMemory();
        }
    }
    std::filesystem::remove_all(store);
    return 0;
}
