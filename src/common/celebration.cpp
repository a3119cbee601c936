/*
 * Rewards the player with particle bursts, sounds and a closing panel. The bursts and praise are
 * drawn at random from fixed lists, and the full finish adds a shade, balloons and a button before
 * it may ask for a rating.
 */
#include "common/celebration.h"

#include <array>

#include "common/screen_setup.h"

namespace game {
namespace {

// A name that is listed twice comes twice as often.
constexpr std::array kBursts{"attrection_star.plist", "dress.plist",
                             "ExplodingRing.plist",   "like.plist",
                             "Tool_Completion.plist", "ToolCompleteParticle.plist"};
// "ExplodingRing.plist" fills two of the five places here.
constexpr std::array kAnimalBursts{"yanhua.plist", "dress.plist", "ExplodingRing.plist",
                                   "ExplodingRing.plist", "Tool_Completion.plist"};
constexpr std::array kPraise{"cool.mp3",  "Fantastic!.mp3", "good.mp3",    "nice.mp3",   "nice1.mp3",
                             "ohwow.mp3", "owsome.mp3",     "Perfect.mp3", "pretty.mp3", "nice1.mp3"};

struct Balloons {
    const char* file;
    Colour tint;
    float x;
};

constexpr std::array<Balloons, 4> kBalloons{{{"ballon_Red.plist", {255, 0, 0}, 100},
                                             {"ballon_Green.plist", {0, 255, 0}, 200},
                                             {"ballon_Purple.plist", {255, 0, 255}, 300},
                                             {"ballon_Blue.plist", {0, 0, 255}, 400}}};

template <size_t count>
const char* anyOf(const std::array<const char*, count>& names) {
    return names[randomBelow(count)];
}

}  // namespace

void silentCelebration(Layer& screen, Vec2 point) {
    addBurst(screen, anyOf(kBursts), point, kEffectZ);
}

void Particle(Layer& screen, Vec2 point) {
    silentCelebration(screen, point);
    // playEffect tests the switch too, but its argument would be drawn at random first; this skips
    // the draw when effects are off.
    if (areEffectsOn()) playEffect(anyOf(kPraise));
}

void partice(Layer& screen, Vec2 point) {
    // Has to come before the glitter sound, which it would otherwise cut off.
    services().audio.stopAllEffects();
    playEffect("spa_glitter.mp3");
    addBurst(screen, anyOf(kAnimalBursts), point, kEffectZ);
}

void ComleteView(Layer& screen, const Callback& pressPanel) {
    // The callback may be empty, and runs before anything is added to the screen.
    if (pressPanel) pressPanel();
    constexpr int kShadeZ = 999;
    screen.add<ColourLayer>(kShadeZ, Colour{0, 0, 0}, 0);
    playEffect("cheering.mp3");
    for (const auto& [file, tint, x] : kBalloons) addBurst(screen, file, {x, 0}, kEffectZ).setColour(tint);
    // Twice the size and centred on a corner, so that a quarter of it covers the window.
    addButton(screen, "black_bg.png", {0, 0}, kEffectZ, BlackBG_clicked).setScale(2).setOpacity(150);
    askForRatingUnlessRated();
}

// The panel's button needs a handler, and a tap on it is meant to change nothing.
void BlackBG_clicked() {}

// The AppRated callback saves this key, after which the dialog is no longer requested.
void askForRatingUnlessRated() {
    if (!store().getBool(key::kRated)) AdmobHelper::showRatingBarDialog();
}

}  // namespace game
