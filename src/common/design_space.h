#pragma once

// Every position in the game is in design units: 768 x 1024, y up. The window always has that size, and
// only the renderer knows about pixels, so no screen ever multiplies by a factor.

#include "app/prelude.h"

namespace game {

inline constexpr Vec2 kCentre = kWindowSize / 2;

/// A point given from the middle of the window.
constexpr Vec2 fromCentre(float dx, float dy) {
    return kCentre + Vec2{dx, dy};
}

// The z-orders that mean the same on every screen.
inline constexpr int kEffectZ = 100;
inline constexpr int kButtonZ = 100;
inline constexpr int kPopupZ = 5000;
inline constexpr int kOverlayZ = 100000;

}  // namespace game
