#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace engine {
class Text;
}

namespace velmora {

inline constexpr int kPodiumPlaces = 3;
inline constexpr int kLastTranslatedOrdinal = 20;

/// The three texts of a race time: 01' 23'' 45.
struct TimeFields {
    engine::Handle<engine::Text> Minutes;
    engine::Handle<engine::Text> Seconds;
    engine::Handle<engine::Text> Hundredths;

    /// In content: the object that holds the texts "minutes", "seconds" and "hundredths", as hud/time does.
    static TimeFields FromNode(const engine::Node& p_node, const engine::Scope& p_scope);
    void Remap(const engine::CopyMap& p_copies);

    /// Whole hours are dropped, and a negative time shows dashes.
    void Show(double p_seconds) const;
};

/// A place in the race and its ordinal suffix.
struct PositionFields {
    engine::Handle<engine::Text> Position;
    engine::Handle<engine::Text> Suffix;

    static void Describe(engine::Schema<PositionFields>& p_schema);

    /// From 1, with the localised suffix as the texts have it.
    void Show(int p_position) const;
    /// From 1, with the suffix in capitals: the race's own position readouts.
    void ShowInCapitals(int p_position) const;
};

}  // namespace velmora
