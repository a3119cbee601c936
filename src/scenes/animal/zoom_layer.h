#pragma once

#include "common/design_space.h"

namespace game {

/// A closer look that springs open over the animal and under the tool panel.
class ZoomLayer : public Layer {
public:
    static constexpr int kZ = 500;

    /// It starts shut.
    ZoomLayer();

    Sprite& addPicture(const std::string& picture, Vec2 offset = {}, int zOrder = 0);
    void open() { springTo(1); }
    void close() { springTo(0); }

private:
    void springTo(float scale);
};

/// What the magnifier finds: five creatures that wander about until each has been tapped away.
class GlassLayer : public ZoomLayer {
public:
    struct Picture {
        std::string name;
        Vec2 offset;
    };

    struct Design {
        std::vector<Picture> backdrop, frame;
        const char* creaturePattern;
        Rect start, firstMove, wandering;  ///< Where a creature's random places are drawn from.
        std::function<std::vector<std::string>(int creature)> killFrames;
    };

    /// Opens at once. `cleared` is called at the last kill, as the layer begins to close.
    GlassLayer(Design design, Callback cleared);

private:
    void Jivda_Glass_ANIM(const Rect& area);
    void killAt(Vec2 point);

    Design design_;
    Callback cleared_;
    std::vector<Sprite*> creatures_;
    size_t kills_ = 0;
    TaskId wandering_ = 0;
};

}  // namespace game
