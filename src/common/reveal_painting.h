#pragma once

#include <optional>

#include "app/prelude.h"
#include "engine/render_texture.h"

namespace game {

/// Painting that appears exactly where the tool has been. A snapshot of the old look is laid over the
/// character, the screen puts the new look underneath, and strokes erase the snapshot.
class RevealPainting {
public:
    /// The snapshot lies above the character layer and below the tool panel.
    explicit RevealPainting(Layer& screen, const std::string& brushPicture = "fire.png");

    /// Takes the snapshot: these nodes, back to front, as they look now. It need cover only the `area` in
    /// which the new look differs, which saves drawing the rest of the character twice a frame.
    void setMask(const std::vector<const Node*>& nodes, const Rect& area = kWindow);
    /// Erases from `from` back towards `to`, a stamp to each unit, and leaves the brush on the last one.
    void stroke(Vec2 from, Vec2 to, float brushScale);
    /// Erases in one place; more stamps give it a harder rim.
    void dab(Vec2 place, int stamps, float brushScale);
    /// Drops the snapshot, so that the new look shows whole.
    void finish() { snapshot_.clear(); }

    /// Never seen; its box may serve as a probe.
    const Sprite& brush() const { return brush_; }

private:
    /// The brush as it stamps, leaving out what the stamps before it have already wiped.
    class Stamp : public Sprite {
    public:
        /// The stamps before this one, in a line.
        struct Trail {
            Vec2 first, last;  ///< Where they lay, in the parent's units,
            float spacing;     ///< and how far apart, in the parent's units.
        };

        using Sprite::Sprite;
        /// Makes the brush this many times the size of its picture.
        void setBrushScale(float scale);
        void draw(Canvas& canvas, const Transform& toWindow) const override;
        /// Notes that the brush has stamped where it is now, `spacing` units from the stamp before.
        void extendTrail(float spacing);

        std::optional<Trail> trail;

    private:
        int enlargement_ = 1;
    };

    RenderTexture& snapshot_;
    Stamp brush_;
};

}  // namespace game
