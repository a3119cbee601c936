#pragma once

#include <optional>
#include <string_view>

namespace game {

class GameApplication;

/// What a host can tell the game.
enum class NativeCallback {
    notifyScreenSizeChanged,
    AppRated,
    KeybackCalled,
    callCppMethod,  ///< A rewarded video has been watched.
    // Hosts send these four too; they change nothing.
    IsBannerAdLoaded,
    LevelScreenCalled,
    NextLevelCalled,
    TimerStart,
};

std::optional<NativeCallback> nativeCallbackNamed(std::string_view name);

/// From any thread. The callback takes effect before the next frame, or soon even in the background; one
/// that comes while no game is running is dropped. The size is for `notifyScreenSizeChanged` alone.
void postCallback(NativeCallback callback, int width = 0, int height = 0);

/// For the application: whether callbacks are taken. Either way, those still waiting are dropped.
void acceptCallbacks(bool accept);
/// For the application, on the frame thread.
void runPostedCallbacks(GameApplication& application);

}  // namespace game
