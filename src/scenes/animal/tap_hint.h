#pragma once

#include "app/prelude.h"

namespace game {

/// The tapping hand that shows what to touch next. Each call cancels a pointing that is still to come,
/// so the hand never turns up at something that a quick player has already done.
class TapHint : public Sprite {
public:
    TapHint();

    void pointAt(Vec2 place);
    /// At wherever the target is by then.
    void pointAfter(float seconds, const Node& target);
    void pointAfter(float seconds, Vec2 place);
    void dismiss();

private:
    TaskId pending_ = 0;
};

}  // namespace game
