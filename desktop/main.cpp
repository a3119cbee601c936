/*
 * Runs the game in a desktop window and turns the outcome into an exit status: 0 after a normal
 * close, 1 after an exception, 2 for arguments it does not know.
 */
#include <iostream>

#include "app/game_application.h"
#include "desktop_host.h"
#include "engine/log.h"
#include "platform/system.h"

int main(int argc, char** argv) {
    if (argc == 2 && argv[1] == std::string("--verbose")) {
        engine::setLogSink([](engine::LogLevel, const std::string& line) { std::cerr << line << '\n'; });
    } else if (argc > 1) {
        std::cerr << "usage: glimmerwoodia [--verbose]\n";
        return 2;
    }
    try {
        // `setHost` is given this object's address, so it is declared here to outlive
        // `runInWindow`.
        desktop::DesktopHost host(platform::requestQuit);
        game::setHost(&host);
        const std::filesystem::path dataFolder = platform::userDataFolder();
        if (dataFolder.empty())
            engine::logWarning("there is no home folder, so progress is kept only while playing");
        game::appInit().runInWindow(platform::programAssetFolder(), dataFolder);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "glimmerwoodia: " << error.what() << '\n';
        return 1;
    }
}
