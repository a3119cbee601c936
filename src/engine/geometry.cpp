/*
 * Does the arithmetic for boxes, transforms and capsules. A transform is two axes and an origin,
 * so composing or inverting one treats the axes as directions and the origin as a point. Capsule
 * tests work from the nearest point on the axis or from where a ray leaves the shape.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

// Boxes that lie apart give an inverted result, for which `hasArea` is false: 0 to 10 with 20 to
// 30 gives left 20 and right 10.
Rect Rect::overlap(const Rect& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
}

// Empty boxes are not skipped: a default `Rect` pulls the result out to the point 0, 0.
Rect Rect::united(const Rect& other) const {
    return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
            std::max(top, other.top)};
}

Rect Transform::operator()(const Rect& box) const {
    const auto corner = [this](float x, float y) {
        const Vec2 p = (*this)(Vec2{x, y});
        return Rect{p.x, p.y, p.x, p.y};
    };
    return corner(box.left, box.bottom)
        .united(corner(box.right, box.bottom))
        .united(corner(box.left, box.top))
        .united(corner(box.right, box.top));
}

// The inner axes are only turned and scaled; the inner origin is also shifted by this origin.
Transform Transform::operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            (*this)(inner.origin)};
}

Transform Transform::inverse() const {
    Transform result{Vec2{yAxis.y, -xAxis.y} / areaFactor(), Vec2{-yAxis.x, xAxis.x} / areaFactor()};
    // `result.origin` is still zero here, so only the inverted axes act on `origin`. With scale 2
    // and origin (10, 0), the inverse has scale 0.5 and origin (-5, 0).
    result.origin = -result(origin);
    return result;
}

Vec2 Transform::unmap(Vec2 p) const {
    constexpr float kFarAway = 1e9F;
    return areaFactor() != 0 ? inverse()(p) : Vec2{kFarAway, kFarAway};
}

namespace {

/// Narrows `[low, high]`, the stretch of a ray `start + t * step`, to where it lies within `[from, to]`.
void keepWithin(float start, float step, float from, float to, float& low, float& high) {
    // A ray parallel to the limits is inside them for its whole length or not at all; dividing by
    // the zero step would give infinities or NaN.
    if (step == 0) {
        if (start < from || start > to) high = -std::numeric_limits<float>::infinity();
        return;
    }
    const float first = (from - start) / step;
    const float second = (to - start) / step;
    low = std::max(low, std::min(first, second));
    high = std::min(high, std::max(first, second));
}

}  // namespace

bool Capsule::contains(Vec2 p) const {
    const Vec2 axis = to - from;
    const float lengthSquared = dot(axis, axis);
    // The clamp keeps the nearest point on the segment. From (0, 0) to (10, 0), the point (13, 4)
    // has share 1.3, held to 1, and so lies 5 away.
    const float share = lengthSquared > 0 ? std::clamp(dot(p - from, axis) / lengthSquared, 0.0F, 1.0F) : 0;
    return radius > 0 && (p - (from + axis * share)).length() <= radius;
}

float Capsule::reachAlong(Vec2 start, Vec2 direction) const {
    // The capsule is its two end discs and the band between them. Being convex, it holds the ray from
    // `start` up to the furthest point at which the ray is still in one of the three.
    const auto leaveDisc = [&](Vec2 centre) {
        const Vec2 offset = start - centre;
        const float along = dot(offset, direction);
        const float discriminant = along * along - dot(offset, offset) + radius * radius;
        // The larger root of the quadratic for the ray crossing the circle, which relies on
        // `direction` having length 1. A disc behind the ray gives a negative value, dropped by
        // the final `max`.
        return discriminant < 0 ? 0 : std::sqrt(discriminant) - along;
    };
    float reach = std::max(leaveDisc(from), leaveDisc(to));
    const Vec2 axis = to - from;
    if (const float length = axis.length(); length > 0) {
        const Vec2 along = axis / length;
        const Vec2 across{-along.y, along.x};
        const Vec2 offset = start - from;
        float low = -std::numeric_limits<float>::infinity();
        float high = std::numeric_limits<float>::infinity();
        keepWithin(dot(offset, along), dot(direction, along), 0, length, low, high);
        keepWithin(dot(offset, across), dot(direction, across), -radius, radius, low, high);
        // `low` above `high` means that the ray misses the band, and then the discs alone decide.
        if (low <= high) reach = std::max(reach, high);
    }
    return std::max(reach, 0.0F);
}

}  // namespace engine
