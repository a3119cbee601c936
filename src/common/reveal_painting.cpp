#include "common/reveal_painting.h"

namespace game {
namespace {

constexpr int kSnapshotZ = 3;
constexpr Vec2 kBrushParking{12000, 12000};
// Each brush is the same soft disc: solid out to this share of its radius and clear beyond its rim. Smoothing
// reaches a pixel and a half further either way.
constexpr float kSolidShare = 0.7F;
constexpr float kSmoothing = 1.5F;
/// A long fling stamps hundreds of times, which the renderer would otherwise hold all at once.
constexpr int kStampsAtOnce = 64;

}  // namespace

void RevealPainting::Stamp::draw(Canvas& canvas, const Transform& toWindow) const {
    // Within its solid middle the last stamp left nothing, and erasing nothing changes nothing.
    const float radius = size().x / 2;
    const float wiped = lastOneAway ? radius * kSolidShare - kSmoothing - *lastOneAway : 0;
    drawRing(canvas, toWindow, std::max(wiped, 0.0F), radius + kSmoothing);
}

RevealPainting::RevealPainting(Layer& screen, const std::string& brushPicture)
    : snapshot_(screen.add<RenderTexture>(kSnapshotZ)), brush_(brushPicture) {
    brush_.setBlend(Blend::Erase).setPosition(kBrushParking);
}

void RevealPainting::setMask(const std::vector<const Node*>& nodes, const Rect& area) {
    snapshot_.clear();
    for (const Node* node : nodes) snapshot_.stage(*node);
    snapshot_.commit();
    snapshot_.cropTo(area);
}

void RevealPainting::stroke(Vec2 from, Vec2 to, float brushScale) {
    brush_.setScale(brushScale);
    const float length = (to - from).length();
    const auto stamps = static_cast<int>(std::ceil(length));
    brush_.lastOneAway.reset();
    for (int stamp = 0; stamp < stamps; ++stamp) {
        brush_.setPosition(from + (to - from) * (static_cast<float>(stamp) / length));
        snapshot_.stage(brush_);
        brush_.lastOneAway = 1 / brushScale;
        if ((stamp + 1) % kStampsAtOnce == 0 || stamp + 1 == stamps) snapshot_.commit();
    }
}

void RevealPainting::dab(Vec2 place, int stamps, float brushScale) {
    brush_.setScale(brushScale).setPosition(place);
    brush_.lastOneAway.reset();
    for (int stamp = 0; stamp < stamps; ++stamp) {
        snapshot_.stage(brush_);
        brush_.lastOneAway = 0;
    }
    if (stamps > 0) snapshot_.commit();
}

}  // namespace game
