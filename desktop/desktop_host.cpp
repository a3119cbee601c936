/*
 * Answers the game's requests to its host with pictures laid over the running game. `call` picks
 * by method name between a card with a cross and a tick, a short notice and the present; a name it
 * does not know is only logged. Cards and notices share one slot, `popup_`, while the present has
 * a layer of its own. Answers go back through `postCallback`, except for quitting, which calls
 * `quit_` directly.
 */
#include "desktop_host.h"

#include "app/native_callbacks.h"
#include "app/sound.h"
#include "common/design_space.h"
#include "engine/log.h"
#include "engine/stage.h"

namespace desktop {
namespace {

using namespace game;

Sprite& popUp(Layer& layer, const std::string& picture) {
    Sprite& sprite = addSprite(layer, picture, kCentre);
    sprite.setScale(0).run(scaleTo(0.25, 1, Ease::BackOut));
    return sprite;
}

/// Dims the game and keeps every touch from it.
void addVeil(Layer& layer) {
    addButton(layer, "black_bg.png", kCentre, 0).setOpacity(110);
}

/// In place of a video: a present that rattles and opens.
void showPresent() {
    auto& layer = stage().overlay().add<Layer>(1);
    addVeil(layer);
    Sprite& box = popUp(layer, "desktop_present_box.png");
    Sprite& lid = addSprite(box, "desktop_present_lid.png", box.size() / 2);
    // The box has 0.25 s to finish growing, two rattles take 2 x 0.24 s and the last turn 0.07 s:
    // 0.8 s in all, which is when the script opens the lid.
    box.run(
        sequence(delay(0.25), repeat(2, sequence(rotateTo(0.12, -7), rotateTo(0.12, 7))), rotateTo(0.07, 0)));
    layer.run(script({{0.8,
                       [&] {
                           lid.run(spawn(moveBy(0.4, {70, 130}, Ease::BackOut), rotateBy(0.4, 28)));
                           addBurst(layer, "attrection_star.plist", fromCentre(0, 40));
                           playEffect("spa_glitter.mp3");
                       }},
                      {1, [&] {
                           postCallback(NativeCallback::callCppMethod);
                           layer.removeFromParent();
                       }}}));
}

}  // namespace

void DesktopHost::call(const std::string& method, const Argument& argument) {
    logDebug("host: " + method + describe(argument));
    if (method == "extiDialog") {
        showCard("desktop_card_quit.png", quit_);
    } else if (method == "keybackNativeAdDialog") {
        showCard("desktop_card_back.png", [] { postCallback(NativeCallback::KeybackCalled); });
    } else if (method == "showRatingBarDialog") {
        showCard("desktop_card_rate.png", [] { postCallback(NativeCallback::AppRated); });
    } else if (method == "callRewardedVideo") {
        showPresent();
    } else if (method == "moreGames" || method == "shareApp" || method.starts_with("Game_")) {
        showNotice();
    }
}

Layer& DesktopHost::replacePopup() {
    // The weak pointer is empty when the last popup has already gone, and then there is nothing to
    // remove.
    if (const auto old = popup_.lock()) old->removeFromParent();
    auto& layer = stage().overlay().add<Layer>(0);
    popup_ = weak(layer);
    return layer;
}

void DesktopHost::showCard(const std::string& picture, Callback confirmed) {
    Layer& layer = replacePopup();
    // The capture refers to the layer in the overlay, not to a local object, so the callbacks
    // below can use it after this method returns.
    const auto close = [&layer] {
        playEffect("click.mp3");
        layer.removeFromParent();
    };
    addVeil(layer);
    Sprite& card = popUp(layer, picture);
    const Vec2 bottomMiddle{card.size().x / 2, 24};
    addButton(card, "desktop_cross.png", bottomMiddle - Vec2{90, 0}, 0, close);
    addButton(card, "desktop_tick.png", bottomMiddle + Vec2{90, 0}, 0,
              [close, confirmed = std::move(confirmed)] {
                  close();
                  confirmed();
              });
    // The back key counts as the cross: the card closes and `confirmed` does not run.
    layer.onBackKey(close);
    // The question was about the screen that asked it.
    layer.everyFrame([&layer] {
        if (stage().isChangingScene()) layer.removeFromParent();
    });
}

void DesktopHost::showNotice() {
    Layer& layer = replacePopup();
    // Shrinking ends at 1.3 + 0.25 = 1.55 s, just before the layer goes at 1.6 s.
    popUp(layer, "desktop_notice.png").run(sequence(delay(1.3), scaleTo(0.25, 0, Ease::BackIn)));
    layer.run(sequence(delay(1.6), removeSelf()));
}

}  // namespace desktop
