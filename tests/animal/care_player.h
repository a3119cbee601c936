#pragma once

#include "support/player.h"

namespace test {

/// Plays the surgery and the animal spa by following the tapping hand.
class CarePlayer : public Player {
public:
    using Player::Player;

    /// One thing that the hand or the picture asks for. It returns as soon as the player's part is done,
    /// while the game may still be playing out the rest.
    struct Step {
        const char* name;
        std::function<void(CarePlayer&)> play;
    };
    static const std::vector<Step>& surgery();
    static const std::vector<Step>& spa();

    /// Plays the steps that come before the named one, or all of them.
    void play(const std::vector<Step>& steps, const std::string& until = "");

    bool seesHint() const { return sees("*_Tap_Hint_*"); }
    /// Waits for the hand, and gives the place of its fingertip.
    Vec2 awaitHint();
    void tapHint() { tap(awaitHint()); }
    /// Taps the tool that the hand shows, and gives the place that it shows next.
    Vec2 pickTool();
    bool isToolOffered() const;
    void awaitMenu();
    /// Brings the tool that the hand offers to the place in the open close-up that it shows next.
    void mendInCloseUp();

    /// How far above the hint to aim in a close-up: 100 is where the wound is drawn.
    float closeUpAim = 0;
    /// If set, each step is kept as a shot whose name begins like this.
    std::string album;

private:
    void keepMoment(const std::string& moment) const;
    void flickSpecks();
    void bringTool(float above = 0);
    void rubAnimal(const std::function<bool()>& done);
    void rubUntilNextTool();
    void catchAll(const std::string& creatures);

    std::string step_;
};

}  // namespace test
