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
    /// The brush as it stamps, leaving out what the stamp before it has already wiped.
    class Stamp : public Sprite {
    public:
        using Sprite::Sprite;
        void draw(Canvas& canvas, const Transform& toWindow) const override;
        /// How far the last stamp lies from this one, in the brush's own pixels; none for the first.
        std::optional<float> lastOneAway;
    };

    RenderTexture& snapshot_;
    Stamp brush_;
};

}  // namespace game
