#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Schema.h"
#include "road/spline/RubberBandingData.h"

namespace velmora {

/// Keeps a spare set of banding values in a scene. No race reads it.
class BandingOverride : public engine::Component {
public:
    static void Describe(engine::Schema<BandingOverride>& p_schema) { p_schema.Field("data", &BandingOverride::Data); }

    RubberBandingData Data;
};

}  // namespace velmora
