#pragma once

#include <ostream>
#include <random>

#include "app/screen.h"
#include "drive/harness.h"

namespace test {

/// One visit on a tour of the whole game.
struct Stop {
    game::Screen screen;
    int variant = 1;  ///< The animal or the design, for screens that have several.
};

/// For test names.
std::ostream& operator<<(std::ostream& out, Stop stop);

/// Every screen once, or once for each of its animals or designs.
std::vector<Stop> everyStop(bool withVariants);

/// Sets what choosing the stop's world, animal, level or card would have set before its screen opens.
void chooseTheWayTo(Stop stop);

/// Plays by the throw of dice, and the same way every time for one seed.
class RandomPlayer {
public:
    RandomPlayer(drive::Harness& game, uint32_t seed) : game_(game), dice_(seed) {}

    /// Goes straight to a screen, as if its level or card had been chosen. Returns its name.
    std::string jumpTo(Stop stop);

    /// One gesture of a child who wants to get on: at something that can be seen, and never at the menus.
    void play();
    /// Anything that a finger, the system or a host can do, at any moment. The finger may stay down.
    void misbehave();
    /// From now on `misbehave` does nothing that would leave the screen.
    void keepOffTheMenus() { staysOnScreen_ = true; }
    /// Lifts the finger and returns to the foreground and the usual size.
    void calmDown();

    /// Finger, key, lifecycle and host events so far.
    long eventCount() const { return events_; }

private:
    int below(size_t count) { return static_cast<int>(dice_() % count); }
    drive::Vec2 anywhere();
    /// The middle of a picture that is not part of a menu, the buttons among them if asked.
    drive::Vec2 something(bool preferButtons);

    bool isOnAMenu(drive::Vec2 point) const;
    void down(drive::Vec2 point);
    void slideTo(drive::Vec2 target, float speed);
    void up();
    void interrupt();

    drive::Harness& game_;
    std::mt19937 dice_;
    drive::Vec2 finger_;
    long events_ = 0;
    bool staysOnScreen_ = false;
};

}  // namespace test
