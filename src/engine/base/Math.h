#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// Space is left-handed: x right, y up, z ahead. GLM is built to zero these types (and to make rotations and matrices
// the identity) when they are default-constructed.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180.0f;
inline constexpr float kRadiansToDegrees = 180.0f / kPi;

inline const Vec3 kRight{1.0f, 0.0f, 0.0f};
inline const Vec3 kUp{0.0f, 1.0f, 0.0f};
inline const Vec3 kForward{0.0f, 0.0f, 1.0f};

/// Straight (not premultiplied) sRGB, each channel from 0 to 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color WithAlpha(float p_alpha) const { return {r, g, b, p_alpha}; }
    constexpr Color operator*(const Color& p_by) const { return {r * p_by.r, g * p_by.g, b * p_by.b, a * p_by.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color kTransparent{0.0f, 0.0f, 0.0f, 0.0f};

/// An upright rectangle; (x, y) is the corner with the smallest coordinates.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    bool Contains(Vec2 p_point) const {
        return p_point.x >= x && p_point.x < x + width && p_point.y >= y && p_point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// Unlike `std::clamp`, this is defined for crossed limits: the lower one is tried first.
template <class Number>
constexpr Number Clamp(Number p_value, Number p_min, Number p_max) {
    return p_value < p_min ? p_min : (p_value > p_max ? p_max : p_value);
}

constexpr float Clamp01(float p_value) {
    return Clamp(p_value, 0.0f, 1.0f);
}

/// 1 for zero too.
constexpr float Sign(float p_value) {
    return p_value >= 0.0f ? 1.0f : -1.0f;
}

/// Every `Lerp` clamps the fraction to [0, 1].
constexpr float Lerp(float p_from, float p_to, float p_fraction) {
    return p_from + (p_to - p_from) * Clamp01(p_fraction);
}
inline Vec2 Lerp(Vec2 p_from, Vec2 p_to, float p_fraction) {
    return p_from + (p_to - p_from) * Clamp01(p_fraction);
}
inline Vec3 Lerp(Vec3 p_from, Vec3 p_to, float p_fraction) {
    return p_from + (p_to - p_from) * Clamp01(p_fraction);
}
Color Lerp(const Color& p_from, const Color& p_to, float p_fraction);
Quat Lerp(const Quat& p_from, const Quat& p_to, float p_fraction);

/// Where the value lies between the ends, clamped to [0, 1]; 0 when the ends are equal.
constexpr float InverseLerp(float p_from, float p_to, float p_value) {
    return p_from == p_to ? 0.0f : Clamp01((p_value - p_from) / (p_to - p_from));
}

float MoveTowards(float p_value, float p_target, float p_maxStep);
/// A critically damped approach that takes about `p_smoothTime`; the caller keeps `p_velocity` between calls.
float SmoothDamp(float p_value, float p_target, float& p_velocity, float p_smoothTime, float p_deltaTime);
/// Wraps into [0, length).
float Repeat(float p_value, float p_length);
float PingPong(float p_value, float p_length);
/// The shortest turn between two angles, in (-180, 180] degrees.
float DeltaAngle(float p_from, float p_to);
float LerpAngle(float p_from, float p_to, float p_fraction);
bool Approximately(float p_a, float p_b);

/// These saturate at the integer limits and answer 0 for a value that is not a number. Halves round to even.
int RoundToInt(float p_value);
int FloorToInt(float p_value);
int CeilToInt(float p_value);
int TruncateToInt(float p_value);

/// The unit vector, or zero for a vector that is too short to have a direction.
Vec2 Normalized(Vec2 p_vector);
Vec3 Normalized(Vec3 p_vector);
/// The unsigned angle in degrees; 0 when either vector is zero.
float Angle(Vec3 p_a, Vec3 p_b);
/// Interpolates the direction about the origin, and the length linearly.
Vec3 Slerp(Vec3 p_from, Vec3 p_to, float p_fraction);

/// `Slerp` between two fixed vectors, with the work that does not depend on the fraction done once. Its points are
/// those of `Slerp`, bit for bit.
class SlerpPath {
public:
    SlerpPath(Vec3 p_from, Vec3 p_to);
    Vec3 At(float p_fraction) const;

private:
    Vec3 m_from;
    Vec3 m_to;
    Vec3 m_unitFrom{0.0f};
    Vec3 m_across{0.0f};
    float m_turn = 0.0f;  // radians
    float m_fromLength = 0.0f;
    float m_toLength = 0.0f;
    bool m_isStraight = true;
};

Quat Slerp(const Quat& p_from, const Quat& p_to, float p_fraction);

/// Degrees, applied about z, then x, then y.
Quat FromEuler(Vec3 p_degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(const Quat& p_rotation);
Quat AngleAxis(float p_degrees, Vec3 p_axis);
Quat LookRotation(Vec3 p_forward, Vec3 p_up = kUp);
Quat FromToRotation(Vec3 p_from, Vec3 p_to);
/// Scales, then rotates, then moves.
Mat4 ComposeMatrix(Vec3 p_position, const Quat& p_rotation, Vec3 p_scale);

}  // namespace engine
