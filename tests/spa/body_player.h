#pragma once

#include "spa/spa_player.h"

namespace test {

/// A player of the back, leg and feet spas, who knows the steps that they share.
class BodyPlayer : public SpaPlayer {
public:
    using SpaPlayer::SpaPlayer;

    /// Takes the tool's working end, which is `reach` from the finger, to each of these in one stroke.
    void visit(const std::vector<Seen>& targets, Vec2 reach = {});
    /// Plays soap, shower and towel on the skin that lies in `skin`, and checks what each leaves there.
    void wash(Rect skin, size_t bubbles);
    void removePimples(int tool, const std::string& sound);
};

}  // namespace test
