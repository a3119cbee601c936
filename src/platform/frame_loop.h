#pragma once

#include <functional>

#include "engine/stage.h"
#include "platform/machine.h"

namespace platform {

/// What the frame loop asks of the application that it runs.
class Application {
public:
    virtual ~Application() = default;

    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    virtual void screenSizeChanged(int width, int height) = 0;
    /// Also called, less often, while in the background.
    virtual void frame(double seconds) = 0;
};

/// Feeds the window's events to the stage and the application and shows a frame every `frameSeconds`,
/// asleep in between, until the window is closed or `requestQuit` is called.
void runFrameLoop(Machine& machine, Application& application, double frameSeconds);

/// Marks a run of the game, from before its window opens to its end, as the one that `requestQuit`
/// ends. The frame loop marks one of its own when none is marked.
class RunInProgress {
public:
    RunInProgress();
    RunInProgress(const RunInProgress&) = delete;
    RunInProgress& operator=(const RunInProgress&) = delete;
    ~RunInProgress();

private:
    bool owner_ = false;
};

/// From any thread. Ends the run in progress, or one that begins at most a quarter of a second later (the
/// game's thread may not have begun it yet). A close that comes earlier, when no run is in progress, is
/// dropped: it was meant for a run that has ended.
void requestQuit();

}  // namespace platform
