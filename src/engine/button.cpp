/*
 * Tests a touch twice, as it goes down and as it lifts, so a button that is disabled or hidden
 * under a held finger does not act.
 */
#include "engine/button.h"

namespace engine {

Button::Button(const std::string& picture, Callback clicked) : Sprite(picture), clicked_(std::move(clicked)) {
    onTouch({.wants = [this](Vec2 point) { return isPressable() && covers(point); },
             .ended =
                 [this](const Touch& touch) {
                     if (clicked_ && isPressable() && covers(touch.point)) clicked_();
                 },
             .swallows = true});
}

Button& Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    return *this;
}

bool Button::isPressable() const {
    // Without a picture, too, the button lets touches through.
    return enabled_ && isVisible() && hasPicture();
}

Button& addButton(Node& parent, const std::string& picture, Vec2 position, int zOrder, Callback clicked) {
    auto& button = parent.add<Button>(zOrder, picture, std::move(clicked));
    button.setPosition(position);
    return button;
}

}  // namespace engine
