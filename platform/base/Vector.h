/*
 * Small value types for positions, colours and rectangles. Arithmetic returns a new value and
 * leaves its operands alone. A Vector2 turns into a Vector3 silently with z 0, so it can be passed
 * or added where a Vector3 is expected, while the way back drops z and needs a cast. Rect is built
 * on Vector2.
 */
#pragma once

#include <cmath>

namespace platform {

// Single-precision maths stays in float, as the game's numbers depend on it.
struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    // Exact comparison by component: results that differ by a rounding step are unequal, and a NaN
    // component makes a vector unequal to itself.
    constexpr bool operator==(const Vector2&) const = default;
    // The float argument selects the float overload of std::sqrt, so nothing is widened to double.
    float magnitude() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr bool operator==(const Vector3&) const = default;
    // Explicit because z is lost.
    constexpr explicit operator Vector2() const { return {x, y}; }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    // `t` is not clamped: from 0 to 10, 0.25 gives 2.5 and 1.5 gives 15. Rounding can leave the
    // result at t = 1 slightly off `b`.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
};

// RGBA in 0..1.
struct Color {
    // A default colour is opaque white, unlike the vectors, which start at zero.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    // Blends alpha like the other channels and does not clamp, so a `t` outside 0..1 can push a
    // channel out of range.
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    // Transparent black, so blending from it to a colour also brightens the channels from 0.
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// An axis-aligned rectangle (centre and size), as the clip regions and bounds report it.
struct Rect {
    Vector2 center;
    Vector2 size;
    // Edges count as inside: centre (0, 0) and size (4, 2) accept x from -2 to 2 and y from -1 to
    // 1. Two rectangles that touch therefore both contain their shared edge, a zero size contains
    // just the centre, and a negative size contains nothing.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= center.x - size.x / 2 && p.x <= center.x + size.x / 2 && p.y >= center.y - size.y / 2 &&
               p.y <= center.y + size.y / 2;
    }
};

}  // namespace platform
