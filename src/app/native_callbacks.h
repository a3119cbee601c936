#pragma once

#include <optional>
#include <string_view>

#include "engine/services.h"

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
/// that comes while no game is running is dropped, and one that comes again before it has taken effect
/// takes effect once. The size is for `notifyScreenSizeChanged` alone; the latest counts.
void postCallback(NativeCallback callback, int width = 0, int height = 0);

/// For the application: whether callbacks are taken. Either way, those still waiting are dropped.
void acceptCallbacks(bool accept);
/// For the application, on the frame thread.
void runPostedCallbacks(GameApplication& application);

/// The reward for a watched video: it frees the whole category that the player is looking at in each
/// decoration scene open since the level screen, or the animal's current one, not just the item that was
/// tapped. The row is saved all together or not at all.
void unlockCurrentCategory(engine::Store& store);

}  // namespace game
