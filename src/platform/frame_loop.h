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

/// From any thread. Ends the loop that runs, or else the next one as soon as it starts.
void requestQuit();

}  // namespace platform
