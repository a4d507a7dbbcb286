#pragma once

#include "engine/base/Random.h"
#include "engine/scene/Values.h"

namespace velmora {

/// A range of numbers; `[start, end]` in content.
struct MinMaxRange {
    static MinMaxRange FromNode(const engine::Node& p_node) {
        const auto ends = engine::ReadAs<engine::Vec2>(p_node);
        return {ends.x, ends.y};
    }

    float GetRandomValue() const { return engine::Random::Shared().Range(RangeStart, RangeEnd); }

    float RangeStart = 0.0f;
    float RangeEnd = 1.0f;
};

}  // namespace velmora
