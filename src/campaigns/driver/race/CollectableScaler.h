#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "road/props/RaceCollectible.h"

namespace velmora {

/// Shrinks and lowers the pickups while the player sits in the cockpit, so that they do not fill the view.
class CollectableScaler : public engine::Component, public PickupScaler {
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

    bool InFirstPerson() const override { return m_inFirstPerson; }
    /// Raises `OnSetScale`.
    void ToggleFirstPersonScale(bool p_inFirstPerson) override;
    /// Null for a type that keeps its size.
    const ScaleData* GetScalingForType(CollectibleType p_type) const;
    std::optional<PickupPose> PoseInCockpit(CollectibleType p_type) const override;

protected:
    void OnCreate() override {
        s_instance = this;
        SetCurrent(this);
    }

private:
    static inline engine::Handle<CollectableScaler> s_instance;

    std::vector<ScaleData> m_data;
    bool m_inFirstPerson = false;
};

}  // namespace velmora
