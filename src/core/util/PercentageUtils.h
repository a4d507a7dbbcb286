#pragma once

#include <cmath>

#include "engine/base/Math.h"

/// Arithmetic on fractions of a closed track, where 1 wraps to 0.
namespace velmora::PercentageUtils {

inline float NormalizeRatio(float p_ratio) {
    return engine::Clamp01(p_ratio - std::floor(p_ratio));
}

/// Ends included. A span whose start is past its end wraps through 1. An end above 1 is reduced once; the reference
/// never is.
inline bool IsInBetween(float p_reference, float p_startingPercentage, float p_endingPercentage) {
    const float start = p_startingPercentage > 1.0f ? p_startingPercentage - 1.0f : p_startingPercentage;
    const float end = p_endingPercentage > 1.0f ? p_endingPercentage - 1.0f : p_endingPercentage;
    return start <= end ? start <= p_reference && p_reference <= end : p_reference >= start || p_reference <= end;
}

/// How far along a span, which may wrap, the reference lies. Not clamped; 0 for a span without length.
inline float GetRelativePercentage(float p_reference, float p_startPercent, float p_endPercent) {
    const float reference = p_reference < p_startPercent ? p_reference + 1.0f : p_reference;
    const float end = p_endPercent < p_startPercent ? p_endPercent + 1.0f : p_endPercent;
    return end == p_startPercent ? 0.0f : (reference - p_startPercent) / (end - p_startPercent);
}

}  // namespace velmora::PercentageUtils
