/*
 * Builds the scene that the spa screens share and offers them the sprites and small actions their
 * steps are made of. Tools and targets go to the character layer, where the probe lives too,
 * except for painting tools, which go to the screen. The ending runs through complete, either
 * directly or a second later.
 */
#include "scenes/spa/spa_room.h"

namespace game {

// The layout is kept by reference, so it has to outlive the room. The probe is made from the
// character layer, which therefore has to be initialised before it.
SpaRoom::SpaRoom(Layer& spaScreen, const SpaLayout& spaLayout, PanelGlobal& panelGlobal)
    : screen(spaScreen),
      layout(spaLayout),
      background(setUpScreen(screen, layout.background)),
      character(addCharacterLayer(screen)),
      probe(addHitProbe(character)),
      panelGlobal_(panelGlobal) {
    addPlayPanel(screen, panelGlobal, {0, 850}, 1000);
    AdmobHelper::SET_GAME_SCREEN_NAME(layout.analyticsName);
}

Sprite& SpaRoom::add(const std::string& picture, Vec2 position, int zOrder) const {
    return addSprite(character, picture, position, zOrder);
}

Sprite& SpaRoom::park(const std::string& picture, Vec2 parking) const {
    return add(picture, parking, kToolZ);
}

Sprite& SpaRoom::parkAbovePainting(const std::string& picture, Vec2 parking) const {
    return addSprite(screen, picture, parking, kToolZ);
}

Sprite& SpaRoom::addLather(Vec2 position) const {
    Sprite& lather = add("Glimmerwoodiaface_spa_babble.png", position, kLatherZ);
    lather.setOpacity(0).run(forever(scaleTo(0.5, 0.95), scaleTo(0.5, 1)));
    return lather;
}

Sprite& SpaRoom::addShower(int zOrder, const std::string& picture, Vec2 grip) const {
    constexpr Vec2 kGripToHead{-14, 140};
    Sprite& shower = add(picture, kLowParking, zOrder);
    shower.setAnchor(grip);
    // Places the water relative to the picture: with grip {0.9, 0.2}, a picture of 100 by 200 has
    // it at {90, 40} + {-14, 140}, which is {76, 180}.
    addParticles(shower, "shower_particle.plist", shower.size() * grip + kGripToHead, 1).setRotation(35);
    return shower;
}

Sprite& SpaRoom::addCoverageMarker(Vec2 position) const {
    Sprite& marker = add("fire.png", position, 20);
    marker.setScale(2).setOpacity(0);
    return marker;
}

bool SpaRoom::lather(Targets& bubbles) const {
    return bubbles.treat(probe, [](Sprite& bubble, size_t) {
        Start_Loop_Sound("Bubble_playing.mp3");
        bubble.fade(1, kOpaque);
    });
}

void SpaRoom::holdShower(Sprite& shower, Vec2 finger, float ceiling) const {
    // With a ceiling of 660, a finger at y 700 leaves the shower at 660 and the probe at 810.
    shower.setPosition({finger.x, std::min(finger.y, ceiling)});
    probe.setPosition(shower.position() + kShowerReach);
}

void SpaRoom::complete() const {
    ComleteView(screen, [this] { pressSettings(panelGlobal_); });
}

void SpaRoom::completeSoon() const {
    screen.after(1, [this] { complete(); });
}

bool coverMarkers(Targets& markers, const Node& reach, RevealPainting& painting, int spare) {
    const auto swish = [](Sprite&, size_t) { Start_Loop_Sound("Cream_playing.mp3"); };
    const bool done = markers.treat(reach, swish, spare);
    if (done) painting.finish();
    return done;
}

}  // namespace game
