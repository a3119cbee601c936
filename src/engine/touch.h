#pragma once

#include <functional>

#include "engine/geometry.h"

namespace engine {

/// Where the finger is, in window coordinates.
struct Touch {
    Vec2 point;
    Vec2 previous;  ///< At the event before; the same as `point` when the touch begins.
    Vec2 start;
};

/// A node's interest in the finger. Any handler may be left empty.
struct TouchListener {
    /// Whether this touch is any of the node's business; if left empty, every touch is.
    std::function<bool(Vec2)> wants;
    std::function<void(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    /// The system took the finger away: the touch is over and nothing that it was heading for is done. Here
    /// the node puts back what it shows or plays only while a finger is down. If left empty, the node hears
    /// nothing more of the touch.
    std::function<void(const Touch&)> cancelled;
    /// Keeps a wanted touch from everything beneath.
    bool swallows = false;
    /// For scroll views: the node also follows touches that its children swallow, and from the first
    /// move for which this holds, they hear no more of it.
    std::function<bool(const Touch&)> takesOver;
};

}  // namespace engine
