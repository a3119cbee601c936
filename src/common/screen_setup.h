#pragma once

// What nearly every screen does. Including this also brings the globals, the store, the sound switches
// and the host bridge, which nearly every screen needs.

#include "app/globals.h"
#include "app/host.h"
#include "app/screen.h"
#include "app/sound.h"
#include "app/store_keys.h"
#include "common/design_space.h"

namespace game {

/// Makes the screen shrink towards its top edge once the host reports a banner, taking `seconds` over it.
void startBannerScaling(Layer& screen, float seconds = 0);

/// A window-sized picture under everything else.
Sprite& addBackground(Layer& screen, const std::string& picture);
/// The faint sparkle that drifts over most backgrounds.
void addSparkle(Layer& screen, int zOrder = 0, Vec2 position = kCentre);
/// Background, sparkle and banner scaling: how most screens begin.
Sprite& setUpScreen(Layer& screen, const std::string& background);

/// The all but invisible layer that holds a character and its targets, so that their boxes compare directly.
Layer& addCharacterLayer(Layer& screen);

void addMoreAndRateButtons(Layer& screen, Vec2 more, Vec2 rate, int zOrder = kButtonZ);

/// Calls `touched` wherever a finger goes down that no button takes, with the point in the screen's own
/// terms, so that it meets what is drawn there however far the screen has shrunk for a banner.
void onTouchDown(Layer& screen, std::function<void(Vec2)> touched);

/// The touch with its points, which come in window terms, in `node`'s own: where to put what follows it.
Touch inTermsOf(const Node& node, const Touch& touch);

/// The answer to a tap: a squeeze that ends at scale 1, whatever the scale was.
void pulse(Node& node);

/// Replaces the running screen. No tool's sound carries over.
void goTo(Screen screen, Transition transition);

}  // namespace game
