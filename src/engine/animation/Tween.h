#pragma once

#include <type_traits>

#include "engine/base/Math.h"
#include "engine/scene/Routine.h"

namespace engine {

/// How a value travels between two others. `OutBack` overshoots a little; `Step` jumps on arrival.
enum class Ease { Linear, In, Out, InOut, InBack, OutBack, OutBounce, Step };

/// The share of the way that is behind at this share of the time, which is clamped to [0, 1].
float ApplyEase(Ease p_ease, float p_fraction);

/// Calls `p_apply` on each following step with the eased share of the way, and last with exactly 1. It ends with its
/// owner. Stop the operation to cancel it, or await it to go on once it has arrived.
Operation Tween(const Tracked& p_owner, float p_seconds, Callback<float> p_apply, Ease p_ease = Ease::Out);

/// A tween of a number, vector, colour or rotation: `TweenValue(*this, from, to, 0.2f, [this](Vec2 p_at) { ... })`.
template <class Value, class Setter>
Operation TweenValue(const Tracked& p_owner, Value p_from, Value p_to, float p_seconds, Setter p_set,
                     Ease p_ease = Ease::Out) {
    const auto apply = [p_from, p_to, p_set](float p_share) {
        if constexpr (std::is_same_v<Value, Color> || std::is_same_v<Value, Quat>) {
            p_set(Lerp(p_from, p_to, p_share));
        } else {
            p_set(p_from * (1.0f - p_share) + p_to * p_share);
        }
    };
    return Tween(p_owner, p_seconds, apply, p_ease);
}

}  // namespace engine
