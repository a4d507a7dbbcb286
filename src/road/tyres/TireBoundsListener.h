#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// A probe at one tyre, which reports when it reaches or leaves the curb and the dirt beyond.
class TireBoundsNotifier : public engine::Component {
public:
    /// Cars deeper in the view than this, in metres, are not watched.
    static constexpr float kFarthestDepth = 110.0f;

    /// At the curb, at the dirt.
    engine::Event<bool, bool> onTireChanged;

    void Initialize();
    bool IsAtCurb() const { return m_isAtCurb; }
    bool IsAtDirt() const { return m_isAtDirt; }
    /// The world x of the road's centre line at the car.
    float CenterOfTheTrack() const { return m_centerOfTheTrack; }
    void SetCenterOfTheTrack(float p_x) { m_centerOfTheTrack = p_x; }

private:
    void Update() override;

    float m_centerOfTheTrack = 0.0f;
    bool m_isAtCurb = false;
    bool m_isAtDirt = false;
    bool m_init = false;
};

/// On a car view: gathers the reports of its two probes, each below a parent to the left or right of the car.
class TireBoundsListener : public engine::Component {
public:
    /// With the flags of the tyre that changed: at the curb, at the dirt.
    engine::Event<bool, bool> onTireChanged;

    virtual void Initialize();
    engine::Handle<TireBoundsNotifier> LeftTireNotifier() const { return m_left.notifier; }
    engine::Handle<TireBoundsNotifier> RightTireNotifier() const { return m_right.notifier; }
    engine::Handle<engine::Object> LeftParent() const { return m_left.parent; }
    engine::Handle<engine::Object> RightParent() const { return m_right.parent; }

protected:
    struct Tyre {
        engine::Handle<TireBoundsNotifier> notifier;
        engine::Handle<engine::Object> parent;
        bool atCurb = false;
        bool atDirt = false;
    };

    virtual void HandleTireChange(const Tyre& p_tyre) { onTireChanged.Raise(p_tyre.atCurb, p_tyre.atDirt); }

    Tyre m_left;
    Tyre m_right;

private:
    void Watch(Tyre& p_tyre);
};

}  // namespace velmora
