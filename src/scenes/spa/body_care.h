#pragma once

// The steps that the back, leg and feet spas have in common.

#include <span>

#include "scenes/spa/spa_tool_panel.h"

namespace game {

inline constexpr int kBodyToolZ = 100;
inline constexpr Vec2 kBodyToolParking{1200, 480.7};

/// Soap, shower and towel: the first three steps, which all work on the same spots.
class BodyWash {
public:
    BodyWash(const SpaRoom& room, SpaToolPanel& tools) : room_(room), tools_(tools) {}

    /// Gives each spot a bubble and a drop, and returns the three tools. The shower follows the finger
    /// no higher than `showerCeiling`.
    std::vector<SpaTool> createTools(std::span<const Vec2> spots, Sprite& shower,
                                     float showerCeiling = kWindowSize.y);

    /// Told of each bubble that is rinsed away.
    Callback onRinse;

private:
    void lather();
    void rinse(Vec2 grip);
    void dry();

    const SpaRoom& room_;
    SpaToolPanel& tools_;
    Sprite* shower_{};
    Targets bubbles_, drops_;
};

/// Pimples, and the tool that lifts them off.
class Pimples {
public:
    Pimples(const SpaRoom& room, std::string hitSound) : room_(room), hitSound_(std::move(hitSound)) {}

    /// Adds the pimples and returns the remover, which calls `done` at the last one.
    SpaTool createTool(std::span<const Vec2> spots, Callback done);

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
