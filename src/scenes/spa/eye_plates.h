#pragma once

#include "scenes/spa/spa_room.h"

namespace game {

/// The slices of fruit that the face spa lays on the heroine's eyes, and the rack from which they are chosen.
class EyePlates {
public:
    explicit EyePlates(const SpaRoom& room);

    /// Brings in the rack, then the three choices.
    void offer();
    /// Takes them away again, which is over after `kWithdrawSeconds`.
    void withdraw();
    static constexpr float kWithdrawSeconds = 3;

    /// Puts on the design that is offered at this window point. Returns whether there was one.
    bool choose(Vec2 point);
    void setOpacity(int opacity);

    Sprite& rack() const { return rack_; }

private:
    Sprite& rack_;
    std::vector<Sprite*> choices_, worn_;
    bool offered_ = false;
};

}  // namespace game
