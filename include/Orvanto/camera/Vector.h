#pragma once

#include <Orvanto/camera/Math.h>

namespace Orvanto {

/// A point or an offset in a plane, mostly in pixels. Comparison is exact.
class ORVANTO_API Vector2 {
public:
    double x = 0;
    double y = 0;

    constexpr Vector2() = default;
    constexpr explicit Vector2(double both) : x(both), y(both) {}
    constexpr Vector2(double x, double y) : x(x), y(y) {}
    constexpr explicit Vector2(const double values[2]) : x(values[0]), y(values[1]) {}

    constexpr bool operator==(const Vector2&) const = default;
    constexpr double& operator[](int i) { return i == 0 ? x : y; }
    constexpr const double& operator[](int i) const { return i == 0 ? x : y; }

    constexpr Vector2 operator+(const Vector2& v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2 operator-(const Vector2& v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(double s) const { return {x * s, y * s}; }
    constexpr Vector2& operator+=(const Vector2& v) { return *this = *this + v; }
    constexpr Vector2& operator-=(const Vector2& v) { return *this = *this - v; }
    constexpr Vector2& operator*=(double s) { return *this = *this * s; }

    double Length() const { return std::sqrt(x * x + y * y); }
    double Magnitude() const { return Length(); }

    /// Scales to unit length. A vector no longer than `Math::EPSILON_VALUE` becomes zero.
    Vector2& Normalize()
    {
        const double length = Length();
        return *this = length > Math::EPSILON_VALUE ? Vector2(x / length, y / length) : Vector2();
    }

    void ToArray(float out[2]) const;
    void ToArray(double out[2]) const;
};

/// A point or a direction in the scene. Comparison is exact.
class ORVANTO_API Vector3 {
public:
    static const Vector3 Zero;

    double x = 0;
    double y = 0;
    double z = 0;

    constexpr Vector3() = default;
    constexpr explicit Vector3(double all) : x(all), y(all), z(all) {}
    constexpr Vector3(double x, double y, double z) : x(x), y(y), z(z) {}
    constexpr explicit Vector3(const float values[3]) : x(values[0]), y(values[1]), z(values[2]) {}
    constexpr explicit Vector3(const double values[3]) : x(values[0]), y(values[1]), z(values[2]) {}

    constexpr bool operator==(const Vector3&) const = default;
    constexpr double& operator[](int i) { return i == 0 ? x : i == 1 ? y : z; }
    constexpr const double& operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }

    constexpr Vector3 operator+(const Vector3& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3 operator-(const Vector3& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(double s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3& operator+=(const Vector3& v) { return *this = *this + v; }

    constexpr double Dot(const Vector3& v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vector3 Cross(const Vector3& v) const
    {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }

    double Length() const { return std::sqrt(LengthSquared()); }
    constexpr double LengthSquared() const { return Dot(*this); }

    /// Scales to unit length. A vector no longer than `Math::EPSILON_VALUE` becomes zero.
    Vector3& Normalize()
    {
        const double length = Length();
        return *this = length > Math::EPSILON_VALUE ? Vector3(x / length, y / length, z / length) : Vector3();
    }

    /// Normalises a vector so short that two cameras would count its ends as one point. Leaves a longer one alone.
    Vector3& preventCollapse();

    /// The angle to `other` in radians, positive when the turn onto it is clockwise seen from the tip of `axis`.
    /// Opposite directions, and a zero vector, give π.
    double FindAngleWith(const Vector3& other, const Vector3& axis) const;

    void ToArray(float out[3]) const;
    void ToArray(double out[3]) const;
};

} // namespace Orvanto
