#pragma once

#include <cmath>

namespace engine {

/// A point, an offset or a size in design units. y points up.
struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator*(Vec2 factors) const { return {x * factors.x, y * factors.y}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::hypot(x, y); }
};

constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

/// An upright box. Its edges belong to it.
struct Rect {
    float left = 0, bottom = 0, right = 0, top = 0;

    static constexpr Rect ofSize(Vec2 size) { return {0, 0, size.x, size.y}; }

    constexpr Vec2 size() const { return {right - left, top - bottom}; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
    constexpr bool hasArea() const { return left < right && bottom < top; }
    constexpr bool contains(Vec2 p) const {
        return left <= p.x && p.x <= right && bottom <= p.y && p.y <= top;
    }
    constexpr bool meets(const Rect& other) const {
        return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
    }
    constexpr bool operator==(const Rect&) const = default;

    Rect overlap(const Rect& other) const;
    Rect united(const Rect& other) const;
};

/// Every point within `radius` of the line from `from` to `to`: a disc when the two are one point, and
/// nothing when `radius` is not above 0.
struct Capsule {
    Vec2 from, to;
    float radius = 0;

    bool contains(Vec2 p) const;
    /// How far a ray that starts at `start`, within, may go in the unit `direction` before it leaves.
    float reachAlong(Vec2 start, Vec2 direction) const;
};

/// The window in design units, whatever its size in pixels: the renderer does the stretching.
inline constexpr Vec2 kWindowSize{768, 1024};
inline constexpr Rect kWindow = Rect::ofSize(kWindowSize);

/// Maps one node's coordinates to another's.
struct Transform {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

    constexpr Vec2 operator()(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
    /// The upright box around the mapped corners.
    Rect operator()(const Rect& box) const;
    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const;

    /// The point that maps to `p`; far away when everything is squeezed to nothing.
    Vec2 unmap(Vec2 p) const;
    /// Only where `areaFactor` is not 0.
    Transform inverse() const;
    constexpr float areaFactor() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
};

/// 0 to 255 each.
struct Colour {
    int r = 255, g = 255, b = 255;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr int kOpaque = 255;

}  // namespace engine
