#pragma once

#include <filesystem>
#include <optional>

#include "engine/stage.h"
#include "platform/frame_loop.h"

namespace game {

/// The game as a whole: it starts it, and carries it through the background and changes of screen size.
class GameApplication : public platform::Application {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    static platform::WindowOptions windowOptions();
    /// The title screen's, for a quick start.
    static std::vector<std::string> firstPictures();

    /// Sets up a fresh store, starts the music and shows the title screen.
    void launch(engine::Services services);
    /// Ends what `launch` began; the services may go after this.
    void shutDown();

    /// Launches in a window of its own and returns when that is closed. Throws, saying what to do, when
    /// there is no display or no asset folder.
    void runInWindow(const std::filesystem::path& assetFolder, const std::filesystem::path& dataFolder);

    void enterBackground() override;
    void enterForeground() override;
    void screenSizeChanged(int width, int height) override;
    void frame(double seconds) override;

private:
    std::optional<engine::Stage> stage_;
};

/// Makes the process's one application object, in place of any earlier one.
GameApplication& appInit();
/// The one that `appInit` made last.
GameApplication& application();

}  // namespace game
