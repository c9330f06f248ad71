#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <numbers>

// Lengths are metres and angles are degrees. x is to the right, y is up, and a model's front looks along +z.
namespace painter {

constexpr double pi = std::numbers::pi;

template <class T>
concept Number = std::integral<T> || std::floating_point<T>;

constexpr double radians(double degrees) {
    return degrees * pi / 180;
}
inline double sine(double degrees) {
    return std::sin(radians(degrees));
}
inline double cosine(double degrees) {
    return std::cos(radians(degrees));
}
constexpr double mix(double a, double b, double share) {
    return a + (b - a) * share;
}
constexpr double saturate(double value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Eases from 0 at `from` to 1 at `to`; `to` may be the smaller.
constexpr double smoothstep(double from, double to, double value) {
    const double t = saturate((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

struct Vec2 {
    double x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto across, Number auto up) : x(across), y(up) {}
    bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vec2 operator*(Vec2 a, double factor) {
    return {a.x * factor, a.y * factor};
}
constexpr Vec2 operator/(Vec2 a, double divisor) {
    return a * (1 / divisor);
}
constexpr double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr Vec2 mix(Vec2 a, Vec2 b, double share) {
    return a + (b - a) * share;
}
inline double length(Vec2 a) {
    return std::sqrt(dot(a, a));
}
inline Vec2 normalised(Vec2 a) {
    return a / std::max(length(a), 1e-30);
}
inline Vec2 polar(double radius, double degrees) {
    return {radius * cosine(degrees), radius * sine(degrees)};
}

struct Vec3 {
    double x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(Number auto right, Number auto up, Number auto front) : x(right), y(up), z(front) {}
    constexpr double operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    bool operator==(const Vec3&) const = default;
};

constexpr Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vec3 operator-(Vec3 a) {
    return {-a.x, -a.y, -a.z};
}
constexpr Vec3 operator*(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr Vec3 operator*(Vec3 a, double factor) {
    return {a.x * factor, a.y * factor, a.z * factor};
}
constexpr Vec3 operator*(double factor, Vec3 a) {
    return a * factor;
}
constexpr Vec3 operator/(Vec3 a, double divisor) {
    return a * (1 / divisor);
}
constexpr Vec3& operator+=(Vec3& a, Vec3 b) {
    return a = a + b;
}
constexpr Vec3& operator-=(Vec3& a, Vec3 b) {
    return a = a - b;
}
constexpr Vec3& operator*=(Vec3& a, double factor) {
    return a = a * factor;
}
constexpr double dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vec3 mix(Vec3 a, Vec3 b, double share) {
    return a + (b - a) * share;
}
inline double length(Vec3 a) {
    return std::sqrt(dot(a, a));
}
inline Vec3 normalised(Vec3 a) {
    return a / std::max(length(a), 1e-30);
}

/// Some unit vector at a right angle to a unit vector.
inline Vec3 perpendicular(Vec3 a) {
    return normalised(cross(std::abs(a.y) < 0.9 ? Vec3{0, 1, 0} : Vec3{0, 0, -1}, a));
}

/// A point on a level circle: 0 degrees is in front (+z) and 90 to the right (+x), as `turn` counts.
inline Vec3 around(double radius, double degrees, double height = 0) {
    return {radius * sine(degrees), height, radius * cosine(degrees)};
}

/// Where the three axes and the origin of a model end up.
struct Transform {
    Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin;

    static Transform rotation(Vec3 axis, double degrees);

    Vec3 direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 point(Vec3 p) const { return direction(p) + origin; }
    /// Carries a surface normal along, also through uneven scaling. The result is not of unit length.
    Vec3 normal(Vec3 n) const { return cross(y, z) * n.x + cross(z, x) * n.y + cross(x, y) * n.z; }
    Vec3 stretch() const { return {length(x), length(y), length(z)}; }
    Transform inverse() const;
    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const;
};

/// An upright box around something. Empty until it has taken in a point.
struct Bounds {
    Vec3 low{1e30, 1e30, 1e30}, high{-1e30, -1e30, -1e30};

    void include(Vec3 point);
    bool empty() const { return low.x > high.x; }
    Vec3 size() const { return high - low; }
    Vec3 centre() const { return (low + high) / 2; }
    /// One of the eight corners.
    Vec3 corner(int index) const;
    Bounds transformed(const Transform&) const;
    bool overlaps(const Bounds&) const;
};

} // namespace painter
