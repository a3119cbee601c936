/*
 * Returns ready-made list layouts that share one panel picture, leaving the caller to set only a
 * margin and z-order or a left edge.
 */
#pragma once

// The trays on which the jewellery and shoe scenes lay out their lists.

#include "scenes/decoration/decoration_board.h"

namespace game {

inline constexpr const char* kTrayPicture = "GlimmerwoodiaGirl_ClipArt_Panel.png";

// The panel picture is upright, as rightTray uses it. Turned by 90 degrees, its stretch of 1.65 in
// height runs along the width of the tray.
constexpr DecorationList bottomTray(float margin, int zOrder) {
    return {
        .axis = Axis::Horizontal,
        .position = {0, -48},
        .size = {768, 300},
        .margin = margin,
        .zOrder = zOrder,
        .backdrop = {.picture = kTrayPicture, .position = {384, 100}, .scale = {1, 1.65}, .rotation = 90}};
}

constexpr DecorationList rightTray(float left) {
    return {.axis = Axis::Vertical,
            .position = {left, 330},
            .size = {150, 550},
            .margin = 60,
            .backdrop = {.picture = kTrayPicture, .position = fromCentre(310, 90), .scale = {1, 1.2}}};
}

}  // namespace game
