#pragma once

#include "app/prelude.h"

namespace game {

/// A picture on a hub screen that slides in and leads somewhere.
struct HubCard {
    std::string picture;
    Vec2 from, to;
    float wait;  ///< Seconds before it sets off.
    Callback chosen;
};

/// Adds the cards and takes over the screen's touches: a card is chosen as soon as a finger goes down on
/// it, even while it slides, and where cards overlap the earlier one wins.
void addHubCards(Layer& screen, std::vector<HubCard> cards);

}  // namespace game
