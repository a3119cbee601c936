#pragma once

#include "common/celebration.h"
#include "common/loop_sound.h"
#include "common/reveal_painting.h"
#include "common/treatment.h"
#include "shell/play_panel.h"

namespace game {

// Most tools wait off the right edge, at one of two heights.
inline constexpr Vec2 kHighParking{1200, 854.4};
inline constexpr Vec2 kLowParking{1200, 480.7};
inline constexpr int kToolZ = 100;
inline constexpr int kLowToolZ = 10;
inline constexpr int kLatherZ = 3;

/// From the finger that holds a shower to its head.
inline constexpr Vec2 kShowerReach{0, 150};
/// Where a shower has a ceiling, it follows the finger no higher than this.
inline constexpr float kShowerCeiling = 660;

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

/// What every spa has besides its tools: background, menu panel, the character layer with
/// its hit probe, and the ending.
class SpaRoom {
public:
    SpaRoom(Layer& screen, const SpaLayout& layout, PanelGlobal& panelGlobal);

    /// Adds a picture to the character layer.
    Sprite& add(const std::string& picture, Vec2 position, int zOrder = 1) const;
    /// Adds a tool to the character layer, out of sight.
    Sprite& park(const std::string& picture, Vec2 parking = kHighParking) const;
    /// The same for a tool that paints. It belongs to the screen, where the snapshot cannot cover it.
    Sprite& parkAbovePainting(const std::string& picture, Vec2 parking) const;
    /// A cluster of lather that breathes, unseen until it is faded in.
    Sprite& addLather(Vec2 position) const;
    /// A hand shower, parked, with water running from its head. `grip` is the picture's anchor.
    Sprite& addShower(int zOrder = kLowToolZ,
                      const std::string& picture = "Glimmerwoodiaface_spa_Shower_Use.png",
                      Vec2 grip = {0.9, 0.2}) const;
    /// An unseen square that painting has to reach.
    Sprite& addCoverageMarker(Vec2 position) const;

    /// Brings up those of the bubbles that the probe meets. Returns true at the last of them.
    bool lather(Targets& bubbles) const;
    /// Holds a shower as near to the finger as its ceiling allows, with the probe at its head.
    void holdShower(Sprite& shower, Vec2 finger, float ceiling) const;

    void complete() const;
    /// The same a second later, which gives the last tool time to leave.
    void completeSoon() const;

    Layer& screen;
    const SpaLayout& layout;
    Sprite& background;
    Layer& character;
    Sprite& probe;

private:
    PanelGlobal& panelGlobal_;
};

/// Counts the coverage markers within `reach`. Returns true, with the new look showing whole, once no more
/// than `spare` are left.
bool coverMarkers(Targets& markers, const Node& reach, RevealPainting& painting, int spare = 0);

}  // namespace game
