/*
 * Holds the steps that screens share: backdrop, buttons, touch conversion and the change of scene.
 * Banner scaling runs as a child node that polls the host each frame while `scale_view` is 1; once
 * another value is there, it gives the screen one scale action and removes itself.
 */
#include "common/screen_setup.h"

#include "common/loop_sound.h"

namespace game {
namespace {

/// A child of the screen that asks the host every frame until it hears of a banner, then scales the
/// screen once and goes away.
class BannerScaling : public Node {
public:
    explicit BannerScaling(float seconds) : seconds_(seconds) {
        after(0, [this] { delay_5_second(); });
    }

private:
    void delay_5_second() {
        poll_ = everyFrame([this] { getscale_method(); });
    }

    void getscale_method() {
        if (scale_view == 1) {
            AdmobHelper::getScale_View();
            return;
        }
        stop(poll_);
        everyFrame([this] { view_scale(); });
    }

    void view_scale() {
        Node& screen = *parent();
        // A screen whose height is already scaled is left alone; this node then stays and looks
        // again on the next frame.
        if (screen.scale().y != 1) return;
        // Only the height changes: with a `scale_view` of 0.9, a screen 1024 high comes down to
        // 921.6. The action runs on the screen, so it goes on after this node is gone.
        screen.run(scaleTo(seconds_, Vec2{1, scale_view}));
        removeFromParent();
    }

    float seconds_;
    TaskId poll_ = 0;
};

void MoreGame_clicked() {
    playEffect("click.mp3");
    AdmobHelper::moreGames();
}

void RateUs_clicked() {
    playEffect("click.mp3");
    AdmobHelper::showRatingBarDialog();
}

}  // namespace

void startBannerScaling(Layer& screen, float seconds) {
    screen.setAnchor({0.5, 1});
    screen.add<BannerScaling>(0, seconds);
}

Sprite& addBackground(Layer& screen, const std::string& picture) {
    return addSprite(screen, picture, kCentre);
}

void addSparkle(Layer& screen, int zOrder, Vec2 position) {
    addParticles(screen, "Velmora_bg.plist", position, zOrder);
}

Sprite& setUpScreen(Layer& screen, const std::string& background) {
    Sprite& picture = addBackground(screen, background);
    addSparkle(screen);
    startBannerScaling(screen);
    return picture;
}

Layer& addCharacterLayer(Layer& screen) {
    return screen.add<ColourLayer>(1, Colour{123, 23, 22}, 2);
}

void addMoreAndRateButtons(Layer& screen, Vec2 more, Vec2 rate, int zOrder) {
    addButton(screen, "More.png", more, zOrder, MoreGame_clicked);
    addButton(screen, "Rate-Us.png", rate, zOrder, RateUs_clicked);
}

void onTouchDown(Layer& screen, std::function<void(Vec2)> touched) {
    screen.onTouch({.began = [&screen, touched = std::move(touched)](const Touch& touch) {
        touched(screen.fromWindow(touch.point));
    }});
}

Touch inTermsOf(const Node& node, const Touch& touch) {
    return {node.fromWindow(touch.point), node.fromWindow(touch.previous), node.fromWindow(touch.start)};
}

void pulse(Node& node) {
    node.run(sequence(scaleTo(0.3, 0.8), scaleTo(0.3, 1)));
}

void goTo(Screen screen, Transition transition) {
    // The running flag is global: left set, it would keep the next screen's tools from starting
    // their sound.
    Stop_Loop_Sound();
    stage().replaceScene(createScene(screen), transition);
}

}  // namespace game
