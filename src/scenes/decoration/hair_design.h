#pragma once

#include "app/prelude.h"
#include "app/screen.h"

namespace game {

/// One hairstyle, made tap by tap wherever an arrow points. The last of the four is then dyed and given an
/// ornament.
class Girl_HairDesign : public Layer {
public:
    Girl_HairDesign();
    static std::shared_ptr<Scene> createScene() { return sceneHolding<Girl_HairDesign>("Girl_HairDesign"); }

private:
    /// Buttons on a rack that waits beyond the right edge. They are children of `node`, which alone moves.
    struct Rack {
        Node* node = nullptr;
        std::vector<Sprite*> buttons;

        /// The number of the button at a point of the screen, or 0.
        int buttonAt(Vec2 point) const;
        void slideTo(float x) const;
    };

    void Create_Color();
    void Create_ClipArt();
    void Color_Entry() const;
    void Color_Exit() const;
    void ClipArt_Entry() const;

    void touched(Vec2 point);
    void styleFurther();
    void placeArrow();
    void dye(int button);
    void wearClipArt(int item);

    int design_;
    int taps_ = 0;
    int colourTaps_ = 0;
    Sprite* hair_ = nullptr;
    Sprite* streaks_ = nullptr;
    Sprite* clipArt_ = nullptr;
    Sprite* arrow_ = nullptr;
    Rack colours_, clipArts_;
};

}  // namespace game
