#pragma once

#include "support/player.h"

namespace test {

/// A player who knows how a spa's tool panel works.
class SpaPlayer : public Player {
public:
    /// `buttonPattern` names the tool buttons, with "%d" for the number.
    explicit SpaPlayer(std::string buttonPattern) : pattern_(std::move(buttonPattern)) {}

    /// Scrolls to the tool's button, which must be enabled, taps it and lets the tool fly in.
    void pick(int tool);
    /// Whether the button of the tool picked last, which is still in view, has been disabled.
    bool isStepOver() const;

    /// One stroke to every such picture with the tool's working end, which is `reach` from the finger.
    void visit(const std::string& picture, Vec2 reach = {});

    /// Picks the tool and does `work`, which must end the step. Then checks that no loop sounds, that the
    /// step was praised and that the picture changed within `where`.
    void playStep(int tool, const std::function<void()>& work, Rect where = {0, 300, 768, 1024});
    /// Picks the tool and scribbles over the whole picture until the step is over.
    void scribbleStep(int tool);

private:
    std::string pattern_;
    int picked_ = 0;
};

}  // namespace test
