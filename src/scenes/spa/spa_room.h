#pragma once

#include "common/celebration.h"
#include "common/loop_sound.h"
#include "common/treatment.h"
#include "shell/play_panel.h"

namespace game {

/// The values by which one spa differs from another before any tool is picked.
struct SpaLayout {
    const char* analyticsName;
    const char* background;
    const char* buttonPattern;
    float buttonMargin = 100;
    float listOffset = 500;  ///< How far below the middle of the window the tool list's lower edge lies.
    const char* panelPicture = "GlimmerwoodiaMakeUp_MainPanel.png";
    Vec2 moreButton, rateButton;
};

/// What every spa has besides its tools: background, menu panel, side buttons, the character layer with
/// its hit probe, and the ending.
class SpaRoom {
public:
    SpaRoom(Layer& screen, const SpaLayout& layout, PanelGlobal& panelGlobal);

    /// Adds a picture to the character layer.
    Sprite& add(const std::string& picture, Vec2 position, int zOrder = 1) const;
    /// A cluster of lather that breathes, unseen until it is faded in.
    Sprite& addLather(Vec2 position, int zOrder) const;
    /// A hand shower, parked, with water running from its head. `grip` is the picture's anchor.
    Sprite& addShower(Vec2 parking, int zOrder,
                      const std::string& picture = "Glimmerwoodiaface_spa_Shower_Use.png",
                      Vec2 grip = {0.9, 0.2}) const;
    /// An unseen square that painting has to reach.
    Sprite& addCoverageMarker(Vec2 position) const;

    /// Brings up those of the bubbles that the probe meets. Returns true at the last of them.
    bool lather(Targets& bubbles) const;

    void completeAfter(float seconds) const;

    Layer& screen;
    const SpaLayout& layout;
    Sprite& background;
    Layer& character;
    Sprite& probe;

private:
    PanelGlobal& panelGlobal_;
};

}  // namespace game
