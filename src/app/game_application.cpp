#include "app/game_application.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <thread>

#include "app/globals.h"
#include "app/host.h"
#include "app/native_callbacks.h"
#include "app/prelude.h"
#include "app/screen.h"
#include "app/sound.h"
#include "app/store_keys.h"
#include "engine/log.h"
#include "platform/system.h"

namespace game {
namespace {

/// Whether a game is playing in a window, on whatever thread.
std::atomic<bool> playing = false;
/// Whether it is this thread that plays.
thread_local bool playsHere = false;

/// Deletes the application when the process ends, unless it is still playing on another thread: the
/// process is going anyway, and the game's last frames would find their stage gone.
struct Holder {
    std::unique_ptr<GameApplication> application;

    Holder() = default;
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;
    ~Holder() {
        if (playing) static_cast<void>(application.release());
    }
};

Holder holder;

/// Runs when the process exits, before what the game uses is torn down. A game that still plays on
/// another thread is asked to end and given a moment to save and close; one that is waiting on the host,
/// which is going too, is not waited for. Nor is a game that is itself exiting, as the window system
/// makes it do when the display is lost: each change was saved as it was made.
void endThePlayAtExit() {
    using namespace std::chrono_literals;
    if (!playing || playsHere) return;
    platform::requestQuit();
    for (auto waited = 0ms; playing && !isCallingHost() && waited < 10s; waited += 5ms) {
        std::this_thread::sleep_for(5ms);
    }
}

/// Never written over progress that the store could not read yet.
void saveInitial(const std::string& key, int value) {
    services().store.setInitial(key, value);
    services().store.flush();
}

void saveInitial(const std::string& key, bool value) {
    saveInitial(key, value ? 1 : 0);
}

void resetStoreForFirstRun() {
    saveInitial(key::kUnusedPuzzle, 1);
    saveInitial(key::kRated, false);
    saveInitial(key::kMusicOn, true);
    saveInitial(key::kEffectsOn, true);
    for (int animal = 1; animal <= kAnimals; ++animal) {
        for (int level = 1; level <= kAnimalLevels; ++level) {
            const std::string open = key::animalLevelOpen(animal, level);
            saveInitial(open, level == 1);
            logDebug(numbered("Animal_%d_Level_No_%d_Value == %d", animal, level, store().getInt(open)));
        }
        logDebug("");
    }
    // Last, so that a reset that is cut short runs again instead of leaving every animal shut.
    saveInitial(key::kFirstRunDone, 1);
}

}  // namespace

platform::WindowOptions GameApplication::windowOptions() {
    return {.name = "nightshade_refresh",
            .title = "Glimmerwoodia",
            .context = {
                .red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisampling = 0}};
}

std::vector<std::string> GameApplication::firstPictures() {
    return titlePictures(platform::systemLanguage());
}

void GameApplication::launch(Services services) {
    [[maybe_unused]] static const int kEndsAtExit = std::atexit(endThePlayAtExit);
    resetGlobals();
    acceptCallbacks(true);
    stage_.emplace(std::move(services));
    if (store().getInt(key::kFirstRunDone) != 1) resetStoreForFirstRun();

    // The volumes come first, so that music that is switched off is not heard for a moment.
    applyMusicSwitch();
    applyEffectsSwitch();
    stage_->services().audio.playMusic("GlimmerwoodiaStarlite_BG.mp3");
    AdmobHelper::isDataConnection();
    stage_->replaceScene(createScene(Screen::Mainscreen));
}

void GameApplication::shutDown() {
    // A reward that came in the last moment is still saved.
    runPostedCallbacks(*this);
    acceptCallbacks(false);
    stage_.reset();
}

void GameApplication::runInWindow(const std::filesystem::path& assetFolder,
                                  const std::filesystem::path& dataFolder) {
    // A second game would share the first one's stage, store and globals.
    if (playing.exchange(true))
        throw std::logic_error("the game is already playing; only one can play at a time");
    struct Playing {
        Playing() { playsHere = true; }
        Playing(const Playing&) = delete;
        Playing& operator=(const Playing&) = delete;
        ~Playing() {
            playsHere = false;
            playing = false;
        }
    } const whilePlaying;
    const platform::RunInProgress run;
    platform::Machine machine(windowOptions(), assetFolder, dataFolder, firstPictures());
    launch(machine.services(std::random_device()()));
    platform::runFrameLoop(machine, *this, kFrameSeconds);
    shutDown();
}

void GameApplication::enterBackground() {
    stage().pause();
}

void GameApplication::enterForeground() {
    stage().resume();
    if (isMusicOn()) services().audio.resumeMusic();
}

void GameApplication::screenSizeChanged(int width, int height) {
    services().renderer.setFrameSize(width, height);
}

void GameApplication::frame(double seconds) {
    runPostedCallbacks(*this);
    stage().step(seconds);
}

GameApplication& appInit() {
    logDebug("main: creating the application");
    holder.application = std::make_unique<GameApplication>();
    return *holder.application;
}

GameApplication& application() {
    return *holder.application;
}

}  // namespace game
