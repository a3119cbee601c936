#include "engine/geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::overlap(const Rect& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
}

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

Transform Transform::operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            (*this)(inner.origin)};
}

Transform Transform::inverse() const {
    Transform result{Vec2{yAxis.y, -xAxis.y} / areaFactor(), Vec2{-yAxis.x, xAxis.x} / areaFactor()};
    result.origin = -result(origin);
    return result;
}

Vec2 Transform::unmap(Vec2 p) const {
    constexpr float kFarAway = 1e9F;
    return areaFactor() != 0 ? inverse()(p) : Vec2{kFarAway, kFarAway};
}

}  // namespace engine
