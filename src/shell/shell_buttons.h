#pragma once

// What the title screen, the world choice and the two level screens have in common.

#include "common/screen_setup.h"

namespace game {

/// The house that leads back to the title screen, through `goHome`.
void addHomeButton(Layer& screen, Vec2 position, int zOrder, Callback clicked);
void goHome(Transition transition);

/// The picture of one of three other games, drawn by lot. `clicked` is the screen's own handler, which
/// passes the tap on to `openOtherGame`.
void addOtherGameButton(Layer& screen, Vec2 position, Callback clicked);
/// Asks the host for the game whose picture was drawn last.
void openOtherGame();

/// The stretched background and the sparkle of the world choice and the animal pages. These two screens
/// also leave their mark in the store on their first frame, by calling `firstFrame`.
void setUpWideScreen(Layer& screen, const std::string& background, Callback firstFrame);
/// That mark.
void markLockLevel();

}  // namespace game
