#pragma once

#include "common/design_space.h"

namespace game {

/// One of six bursts, without a sound.
void silentCelebration(Layer& screen, Vec2 point = kCentre);

/// The beauty world's celebration: such a burst, and a word of praise.
void Particle(Layer& screen, Vec2 point = kCentre);

/// The animal world's: it cuts off every effect for a glitter sound, and has its own choice of bursts.
void partice(Layer& screen, Vec2 point = kCentre);

/// The end of a level: cheering, balloons and a veil that takes every touch meant for the level.
/// `pressPanel` presses the settings button of the screen's menu panel; it may be empty.
void ComleteView(Layer& screen, const Callback& pressPanel);
/// The veil's own answer to a tap: none, so that the tap goes no further.
void BlackBG_clicked();

void askForRatingUnlessRated();

}  // namespace game
