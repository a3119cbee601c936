/*
 * Shows a two-picture hand at a place, at once or after a wait; one stored task serves every call,
 * so the latest call wins.
 */
#include "scenes/animal/tap_hint.h"

namespace game {

TapHint::TapHint() : Sprite("Animal_Surgery_Tap_Hint_1.png") {
    setAnchor({0, 0.5}).setVisible(false);
    run(forever(animate(series("Animal_Surgery_Tap_Hint_%d.png", 1, 2), 0.2)));
}

void TapHint::pointAt(Vec2 place) {
    stop(pending_);
    setPosition(place).setVisible(true);
}

void TapHint::pointAfter(float seconds, const Node& target) {
    dismiss();
    // Held by reference, so the target must outlive the wait.
    pending_ = after(seconds, [this, &target] { pointAt(target.position()); });
}

void TapHint::pointAfter(float seconds, Vec2 place) {
    dismiss();
    pending_ = after(seconds, [this, place] { pointAt(place); });
}

void TapHint::dismiss() {
    stop(pending_);
    setVisible(false);
}

}  // namespace game
