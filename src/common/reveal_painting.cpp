#include "common/reveal_painting.h"

#include <cmath>

namespace game {
namespace {

constexpr int kSnapshotZ = 3;
constexpr Vec2 kBrushParking{12000, 12000};
// Each brush is the same soft disc: solid out to this share of its radius and clear beyond its rim. Smoothing
// reaches a pixel and a half of the picture further either way; and an enlarged picture, drawn pixel for
// pixel, lands up to half a pixel away from where it stands.
constexpr float kSolidShare = 0.7F;
constexpr float kSmoothing = 1.5F;
constexpr float kSnapping = 1;
/// Up to this size a brush of a whole number of times its picture is enlarged once, ahead, rather than
/// smoothed at each of its stamps, which is most of what a stamp costs a software rasteriser.
constexpr int kMostEnlargement = 8;
/// A long fling stamps hundreds of times, which the renderer would otherwise hold all at once.
constexpr int kStampsAtOnce = 64;

}  // namespace

void RevealPainting::Stamp::setBrushScale(float scale) {
    const float whole = std::round(scale);
    enlargement_ = whole == scale && whole > 1 && whole <= kMostEnlargement ? static_cast<int>(whole) : 1;
    setPicture(picture(), enlargement_);
    setScale(enlargement_ > 1 ? 1 : scale);
}

void RevealPainting::Stamp::draw(Canvas& canvas, const Transform& toWindow) const {
    // Within their solid middles the stamps before left nothing, and erasing nothing changes nothing. Between
    // two stamps their solid discs narrow a little, by less than half their spacing.
    const float radius = size().x / 2;
    const float margin =
        enlargement_ > 1 ? kSmoothing * static_cast<float>(enlargement_) + kSnapping : kSmoothing;
    Capsule wiped;
    if (trail) {
        const Transform toPicture = transform().inverse();
        wiped = {toPicture(trail->first), toPicture(trail->last),
                 radius * kSolidShare - margin - trail->spacing / scale().x / 2};
    }
    drawRing(canvas, toWindow, wiped, radius + margin);
}

void RevealPainting::Stamp::extendTrail(float spacing) {
    if (trail) {
        trail->last = position();
    } else {
        trail = {position(), position(), spacing};
    }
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
    brush_.setBrushScale(brushScale);
    const float length = (to - from).length();
    const auto stamps = static_cast<int>(std::ceil(length));
    brush_.trail.reset();
    for (int stamp = 0; stamp < stamps; ++stamp) {
        brush_.setPosition(from + (to - from) * (static_cast<float>(stamp) / length));
        snapshot_.stage(brush_);
        brush_.extendTrail(1);
        if ((stamp + 1) % kStampsAtOnce == 0 || stamp + 1 == stamps) snapshot_.commit();
    }
}

void RevealPainting::dab(Vec2 place, int stamps, float brushScale) {
    brush_.setBrushScale(brushScale);
    brush_.setPosition(place);
    brush_.trail.reset();
    for (int stamp = 0; stamp < stamps; ++stamp) {
        snapshot_.stage(brush_);
        brush_.extendTrail(0);
    }
    if (stamps > 0) snapshot_.commit();
}

}  // namespace game
