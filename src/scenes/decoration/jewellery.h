#pragma once

// What the screens of the jewellery workshop have in common.

#include "scenes/decoration/trays.h"

namespace game {

/// The values of `Girl_RingMakerView_Level_No`.
enum RingStage { ChooseRing = 1, CutGoldBar, DecorateRing, DecorateBox };
/// The categories of the ring decoration.
enum RingPart { MainDiamond = 1, SubDiamond, RingColor };

/// A choice that has not been made yet, and so is still 0, becomes the first.
void defaultToFirst(int& choice);

/// The menu panel and the more-games and rate buttons, in a row along the top.
void addWorkshopButtons(Layer& screen, PanelGlobal& panel);
/// How every ring stage begins: its background, the banner scaling and its buttons, with a way out that leads
/// to the ring hub. The sparkle is left to the stage, as not every stage lays it under all the rest.
void setUpRingStage(Layer& screen, PanelGlobal& panel, const std::string& background);

/// A picture that grows from nothing, half a second after the one whose `turn` was before.
Sprite& addGrowingPicture(Layer& screen, const std::string& picture, Vec2 position, int turn);

// Pictures of the chosen ring: bare, and of what is put on it.
std::string ringPicture();
std::string ringPartPicture(int part, int item);

}  // namespace game
