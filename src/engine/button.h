#pragma once

#include "engine/sprite.h"

namespace engine {

/// A picture that acts when a finger goes down on it and is lifted on it. It keeps such a touch from
/// everything beneath; while disabled or hidden it lets touches through. It serves both as a menu of one
/// item and as a button in a list.
class Button : public Sprite {
public:
    /// Without a callback the button only swallows touches.
    explicit Button(const std::string& picture, Callback clicked = {});

    bool isEnabled() const { return enabled_; }
    Button& setEnabled(bool enabled);

private:
    bool isPressable() const;

    Callback clicked_;
    bool enabled_ = true;
};

Button& addButton(Node& parent, const std::string& picture, Vec2 position, int zOrder, Callback clicked = {});

}  // namespace engine
