/*
 * Scalar, angle, vector and rotation helpers on top of GLM. Angles are passed in degrees and
 * turned into radians for the trigonometry. The angle helpers rest on `Repeat`, and the
 * directional ones on `Normalized`, whose zero result for a very short vector is what
 * `LookRotation` tests for.
 */
#include "engine/base/Math.h"

#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace engine {
namespace {

constexpr float kShortestLength = 1e-5f;
constexpr float kParallelCosine = 1.0f - 1e-6f;

// Converting a float outside the range of `int` is undefined, so the ends are handled before the
// cast. The limit is 2^31 because the largest `int` has no exact float.
int Saturate(float p_whole) {
    constexpr float kLimit = 2147483648.0f;
    if (std::isnan(p_whole)) {
        return 0;
    }
    if (p_whole >= kLimit) {
        return std::numeric_limits<int>::max();
    }
    return p_whole <= -kLimit ? std::numeric_limits<int>::min() : static_cast<int>(p_whole);
}

Vec3 AnyPerpendicular(Vec3 p_unit) {
    // The cross product with a nearly parallel axis would be too short to normalize, so a vector
    // mostly along x takes the other axis.
    return Normalized(glm::cross(p_unit, std::abs(p_unit.x) < 0.9f ? kRight : kUp));
}

/// Rounding leaves tiny negative angles, which must not read back as almost 360.
float PositiveDegrees(float p_radians) {
    constexpr float kNoise = 1e-4f;
    const float degrees = p_radians * kRadiansToDegrees;
    // -90 becomes 270, while -0.00005 becomes 0.
    return degrees < -kNoise ? degrees + 360.0f : std::max(0.0f, degrees);
}

}  // namespace

Color Lerp(const Color& p_from, const Color& p_to, float p_fraction) {
    return {Lerp(p_from.r, p_to.r, p_fraction), Lerp(p_from.g, p_to.g, p_fraction), Lerp(p_from.b, p_to.b, p_fraction),
            Lerp(p_from.a, p_to.a, p_fraction)};
}

Quat Lerp(const Quat& p_from, const Quat& p_to, float p_fraction) {
    const float fraction = Clamp01(p_fraction);
    // A quaternion and its negative are the same rotation; the sign flips the target to the nearer
    // of the two, or the blend would go the long way round.
    return glm::normalize(p_from * (1.0f - fraction) + p_to * (fraction * Sign(glm::dot(p_from, p_to))));
}

float MoveTowards(float p_value, float p_target, float p_maxStep) {
    // Lands exactly on the target: from 0 to 10 in steps of 3 gives 3, 6, 9, 10.
    return std::abs(p_target - p_value) <= p_maxStep ? p_target : p_value + Sign(p_target - p_value) * p_maxStep;
}

// Solves a critically damped spring in closed form, so a long step does not blow up. The caller
// keeps the velocity between calls.
float SmoothDamp(float p_value, float p_target, float& p_velocity, float p_smoothTime, float p_deltaTime) {
    const float frequency = 2.0f / std::max(p_smoothTime, 1e-4f);
    const float decay = std::exp(-frequency * p_deltaTime);
    const float offset = p_value - p_target;
    const float drift = (p_velocity + frequency * offset) * p_deltaTime;
    const float nextOffset = (offset + drift) * decay;
    // Opposite signs mean that the step crossed the target, so the motion ends there without
    // overshooting.
    if (offset * nextOffset < 0.0f) {
        p_velocity = 0.0f;
        return p_target;
    }
    p_velocity = (p_velocity - frequency * drift) * decay;
    return p_target + nextOffset;
}

float Repeat(float p_value, float p_length) {
    if (p_length <= 0.0f) {
        return 0.0f;
    }
    // Rounding down, not towards zero, is what wraps negatives: -30 in 360 gives 330.
    const float wrapped = p_value - std::floor(p_value / p_length) * p_length;
    // Rounding can turn a tiny negative value into the full length, which lies outside the
    // half-open range.
    return wrapped >= 0.0f && wrapped < p_length ? wrapped : 0.0f;
}

float PingPong(float p_value, float p_length) {
    // With length 3, 4 lies one past the peak and gives 2.
    return p_length - std::abs(Repeat(p_value, 2.0f * p_length) - p_length);
}

float DeltaAngle(float p_from, float p_to) {
    // From 350 to 10 gives 20, and from 10 to 350 gives 340, returned as -20. An exact half turn
    // stays +180.
    const float turn = Repeat(p_to - p_from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

float LerpAngle(float p_from, float p_to, float p_fraction) {
    return p_from + DeltaAngle(p_from, p_to) * Clamp01(p_fraction);
}

bool Approximately(float p_a, float p_b) {
    // The tolerance scales with the larger value, so nothing but zero is close to zero.
    return std::abs(p_a - p_b) <= 1e-6f * std::max(std::abs(p_a), std::abs(p_b));
}

int RoundToInt(float p_value) {
    // In the default rounding mode halves go to the even neighbour: 0.5 gives 0, and 1.5 and 2.5
    // both give 2.
    return Saturate(std::nearbyint(p_value));
}

int FloorToInt(float p_value) {
    return Saturate(std::floor(p_value));
}

int CeilToInt(float p_value) {
    return Saturate(std::ceil(p_value));
}

int TruncateToInt(float p_value) {
    return Saturate(p_value);
}

Vec2 Normalized(Vec2 p_vector) {
    return Vec2(Normalized(Vec3(p_vector, 0.0f)));
}

Vec3 Normalized(Vec3 p_vector) {
    const float length = glm::length(p_vector);
    return length > kShortestLength ? p_vector / length : Vec3(0.0f);
}

float Angle(Vec3 p_a, Vec3 p_b) {
    // `atan2` stays accurate near 0 and 180 degrees, where an arc cosine does not, and the vectors
    // need not be unit length.
    const float sine = glm::length(glm::cross(p_a, p_b));
    const float cosine = glm::dot(p_a, p_b);
    return sine == 0.0f && cosine == 0.0f ? 0.0f : std::atan2(sine, cosine) * kRadiansToDegrees;
}

Vec3 Slerp(Vec3 p_from, Vec3 p_to, float p_fraction) {
    return SlerpPath(p_from, p_to).At(p_fraction);
}

SlerpPath::SlerpPath(Vec3 p_from, Vec3 p_to) : m_from(p_from), m_to(p_to) {
    const float fromLength = glm::length(p_from);
    const float toLength = glm::length(p_to);
    // A vector without a direction, or two that nearly agree, define no plane to turn in; both
    // cases leave before `m_isStraight` is cleared.
    if (fromLength < kShortestLength || toLength < kShortestLength) {
        return;
    }
    const Vec3 from = p_from / fromLength;
    const Vec3 to = p_to / toLength;
    const float cosine = glm::dot(from, to);
    if (cosine > kParallelCosine) {
        return;
    }
    m_isStraight = false;
    m_unitFrom = from;
    // Taking away the part along `from` leaves the perpendicular direction to turn towards.
    // Opposite vectors leave nothing, so any perpendicular will do.
    m_across = cosine < -kParallelCosine ? AnyPerpendicular(from) : Normalized(to - from * cosine);
    m_turn = Angle(from, to) * kDegreesToRadians;
    m_fromLength = fromLength;
    m_toLength = toLength;
}

Vec3 SlerpPath::At(float p_fraction) const {
    if (m_isStraight) {
        return Lerp(m_from, m_to, p_fraction);
    }
    const float turn = m_turn * Clamp01(p_fraction);
    // Direction and length are blended apart: halfway from (2, 0, 0) to (0, 4, 0) is 45 degrees
    // round at length 3, about (2.12, 2.12, 0).
    return (m_unitFrom * std::cos(turn) + m_across * std::sin(turn)) * Lerp(m_fromLength, m_toLength, p_fraction);
}

Quat Slerp(const Quat& p_from, const Quat& p_to, float p_fraction) {
    return glm::normalize(glm::slerp(p_from, p_to, Clamp01(p_fraction)));
}

Quat FromEuler(Vec3 p_degrees) {
    const Vec3 half = p_degrees * (kDegreesToRadians / 2.0f);
    // The rightmost factor applies first: z, then x, then y. `ToEuler` undoes this same order.
    return Quat(std::cos(half.y), 0.0f, std::sin(half.y), 0.0f) * Quat(std::cos(half.x), std::sin(half.x), 0.0f, 0.0f) *
           Quat(std::cos(half.z), 0.0f, 0.0f, std::sin(half.z));
}

Vec3 ToEuler(const Quat& p_rotation) {
    const glm::mat3 axes = glm::mat3_cast(p_rotation);
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll turn about the same line, so the whole turn is
    // given to yaw.
    if (level < 1e-4f) {
        return {PositiveDegrees(pitch), PositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0.0f};
    }
    return {PositiveDegrees(pitch), PositiveDegrees(std::atan2(forward.x, forward.z)),
            PositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float p_degrees, Vec3 p_axis) {
    return glm::normalize(glm::angleAxis(p_degrees * kDegreesToRadians, Normalized(p_axis)));
}

Quat LookRotation(Vec3 p_forward, Vec3 p_up) {
    const Vec3 forward = Normalized(p_forward);
    const Vec3 right = Normalized(glm::cross(p_up, forward));
    // Up and forward are parallel, or one of them is zero, so the up vector cannot settle the
    // roll.
    if (right == Vec3(0.0f)) {
        return FromToRotation(kForward, forward);
    }
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 p_from, Vec3 p_to) {
    const Vec3 from = Normalized(p_from);
    const Vec3 to = Normalized(p_to);
    if (glm::dot(from, to) < -kParallelCosine) {
        return AngleAxis(180.0f, AnyPerpendicular(from));
    }
    // One plus the cosine, with the cross product, is a multiple of the half-angle quaternion. It
    // shrinks to zero for opposite vectors, hence the half turn above; a zero vector gives no
    // rotation.
    return glm::normalize(Quat(1.0f + glm::dot(from, to), glm::cross(from, to)));
}

Mat4 ComposeMatrix(Vec3 p_position, const Quat& p_rotation, Vec3 p_scale) {
    const glm::mat3 axes = glm::mat3_cast(p_rotation);
    // Scaling the columns applies the scale before the rotation, along the object's own axes.
    return {Vec4(axes[0] * p_scale.x, 0.0f), Vec4(axes[1] * p_scale.y, 0.0f), Vec4(axes[2] * p_scale.z, 0.0f),
            Vec4(p_position, 1.0f)};
}

}  // namespace engine
