#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "road/props/RaceCollectible.h"

namespace velmora {

/// Shrinks and lowers the pickups while the player sits in the cockpit, so that they do not fill the view.
class CollectableScaler : public engine::Component {
public:
    struct ScaleData {
        static void Describe(engine::Schema<ScaleData>& p_schema);

        CollectibleType Type = CollectibleType::None;
        engine::Vec3 Scale{0.6f};
        engine::Vec3 Offset{0.0f, -0.2f, 0.0f};
    };

    static void Describe(engine::Schema<CollectableScaler>& p_schema);
    /// Empty in a scene without one.
    static engine::Handle<CollectableScaler> Instance() { return s_instance; }

    /// With the new `InFirstPerson`; listeners then ask `GetScalingForType`.
    static inline engine::Event<bool> OnSetScale;

    bool InFirstPerson() const { return m_inFirstPerson; }
    void ToggleFirstPersonScale(bool p_inFirstPerson);
    /// Null for a type that keeps its size.
    const ScaleData* GetScalingForType(CollectibleType p_type) const;

protected:
    void OnCreate() override { s_instance = this; }

private:
    static inline engine::Handle<CollectableScaler> s_instance;

    std::vector<ScaleData> m_data;
    bool m_inFirstPerson = false;
};

}  // namespace velmora
