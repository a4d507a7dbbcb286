#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace velmora {

class PropAutoMover;

enum class CollectibleState { None, Hidden, Collected, Available };
enum class CollectibleType { None, Coin, GoldenCoin, BoostCoin, Nitro, Fuel };

/// The scale and the offset of a pickup's parts, in place of their own.
struct PickupPose {
    engine::Vec3 Scale{1.0f};
    engine::Vec3 Offset{0.0f};
};

/// Resizes the pickups while the player sits in the cockpit, so that they do not fill the view. The cockpit's own
/// scaler registers itself as the scene's.
class PickupScaler {
public:
    virtual ~PickupScaler() = default;

    /// Empty in a scene without one.
    static engine::Handle<PickupScaler> Current() { return s_current; }
    /// With the new `InFirstPerson`; the pickups then ask `PoseInCockpit`.
    static inline engine::Event<bool> OnSetScale;

    virtual bool InFirstPerson() const = 0;
    virtual void ToggleFirstPersonScale(bool p_inFirstPerson) = 0;
    /// None for a type that keeps its size.
    virtual std::optional<PickupPose> PoseInCockpit(CollectibleType p_type) const = 0;

protected:
    static void SetCurrent(engine::Handle<PickupScaler> p_scaler) { s_current = p_scaler; }

private:
    static inline engine::Handle<PickupScaler> s_current;
};

/// A pickup on the road.
class RaceCollectible : public engine::Component {
public:
    static void Describe(engine::Schema<RaceCollectible>& p_schema);

    /// Acts only while the pickup is available, so one contact collects it once.
    void Collect();
    CollectibleState State() const { return m_state; }
    virtual CollectibleType ThisCollectibleType() const { return CollectibleType::None; }

protected:
    explicit RaceCollectible(bool p_collectOnce) : m_collectOnce(p_collectOnce) {}

    virtual void OnCollect() = 0;
    void OnCreate() override;

private:
    void Update() override;
    void OnPropActivate(bool p_active);
    void SetState(CollectibleState p_state);
    void ApplyViewScale();
    void SetPartsPose(engine::Vec3 p_scale, engine::Vec3 p_offset);

    bool m_collectOnce;
    engine::Handle<engine::Object> m_goParticle;
    engine::Handle<engine::Object> m_goMesh;
    float m_secondsBeforeDisappearing = 0.0f;

    CollectibleState m_state = CollectibleState::None;
    engine::Handle<engine::Collider> m_collider;
    engine::Handle<PropAutoMover> m_mover;
    float m_secondsSinceCollected = 0.0f;
};

/// Counts towards the score, once in a race. Challenges spawn none.
class RaceCoin : public RaceCollectible {
public:
    RaceCoin() : RaceCollectible(true) {}
    CollectibleType ThisCollectibleType() const override { return CollectibleType::Coin; }

private:
    void OnCollect() override;
};

/// Refuels, and is back on every lap.
class RaceFuel : public RaceCollectible {
public:
    RaceFuel() : RaceCollectible(false) {}
    CollectibleType ThisCollectibleType() const override { return CollectibleType::Fuel; }

private:
    void OnCollect() override;
};

/// One more use of the nitro, once in a race.
class RaceNitro : public RaceCollectible {
public:
    RaceNitro() : RaceCollectible(true) {}
    CollectibleType ThisCollectibleType() const override { return CollectibleType::Nitro; }

private:
    void OnCollect() override;
};

}  // namespace velmora
