#pragma once

// The steps that the back, underarm, leg and feet spas have in common.

#include <span>

#include "scenes/spa/spa_tool_panel.h"

namespace game {

/// Soap, shower and towel: three steps in a row, which all work on the same spots.
class BodyWash {
public:
    BodyWash(const SpaRoom& room, SpaToolPanel& tools) : room_(room), tools_(tools) {}

    struct Setup {
        std::span<const Vec2> spots;
        Sprite& shower;
        float showerCeiling = kWindowSize.y;
        Vec2 towelParking = kLowParking;
        Callback rinsed;  ///< Told of each bubble that is rinsed away.
        Callback dried;   ///< Told of each drop that is dried.
    };

    /// Gives each spot a bubble and a drop, and adds the three tools to `tools`.
    void addTools(std::vector<SpaTool>& tools, const Setup& setup);

private:
    void lather();
    void rinse(const Callback& rinsed);
    void dry(const Callback& dried);

    const SpaRoom& room_;
    SpaToolPanel& tools_;
    Targets bubbles_, drops_;
};

/// Pimples, and the tool that lifts them off.
class Pimples {
public:
    Pimples(const SpaRoom& room, std::string hitSound) : room_(room), hitSound_(std::move(hitSound)) {}

    /// Adds the pimples and returns the remover, which calls `done` at the last one.
    SpaTool createTool(std::span<const Vec2> spots, Callback done, Vec2 parking = kLowParking);

private:
    bool remove();

    const SpaRoom& room_;
    std::string hitSound_;
    Targets pimples_;
};

inline constexpr const char* kWaxStrip = "GlimmerwoodiaBackSpa_leg_wax_anim_1.png";

/// For a wax strip: it lies for `wait` seconds, is peeled off in three frames and fades away.
Action peelOff(float wait, float frameSeconds, float fadeSeconds);

}  // namespace game
