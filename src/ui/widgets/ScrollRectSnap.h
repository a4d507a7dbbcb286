#pragma once

#include <string>
#include <vector>

#include "engine/canvas/UiEvents.h"
#include "engine/scene/Component.h"

namespace engine {
class Box;
class ScrollView;
}  // namespace engine

namespace velmora {

/// Turns the sideways scroll view on its object into a carousel that always comes to rest on one of its targets.
class ScrollRectSnap : public engine::Component, public engine::UiListener {
public:
    struct SnapTarget {
        static void Describe(engine::Schema<SnapTarget>& p_schema);

        std::string Name;
        /// Where the scroll view's content lies while this target is shown.
        engine::Vec2 Position{0.0f};
        engine::Handle<engine::Object> Content;
    };

    static void Describe(engine::Schema<ScrollRectSnap>& p_schema);

    const std::vector<SnapTarget>& SnapTargets() const { return m_snapTargets; }
    void AddSnapTarget(SnapTarget p_target) { m_snapTargets.push_back(std::move(p_target)); }
    void ClearSnapTargets();
    /// Into the order in which they are seen from left to right.
    void SortSnapTargets();
    /// Logs an error and answers 0 for an unknown name.
    int GetSnapTargetIndex(std::string_view p_name) const;
    int GetCurrentSnapTargetIndex() const { return m_currentSnapIndex; }

    void InstantSnapTo(int p_index);
    void InstantSnapTo(std::string_view p_name) { InstantSnapTo(GetSnapTargetIndex(p_name)); }
    /// An index outside the list does nothing.
    void SnapTo(int p_index);
    void SnapLeft() { SnapLeftCheck(); }
    void SnapRight() { SnapRightCheck(); }
    /// These answer whether there was a target on that side.
    bool SnapLeftCheck() { return SnapBy(-1); }
    bool SnapRightCheck() { return SnapBy(1); }
    /// Whether the player may drag.
    void Enable(bool p_draggable);

    bool Handles(engine::UiEvent p_event) const override;
    void OnUiEvent(engine::UiEvent p_event, const engine::Pointer& p_pointer) override;

    /// The target that is left, or null when there was none.
    engine::Event<const SnapTarget*> OnSnapExit;
    /// On arrival: the previous target or null, and the current one.
    engine::Event<const SnapTarget*, const SnapTarget*> OnSnapTargetChange;
    engine::Event<const SnapTarget*> OnSnapEnter;

private:
    enum class Motion { Resting, Coasting, Snapping };

    void OnCreate() override;
    void Update() override;

    engine::ScrollView& Scroll() const;
    engine::Box& Content() const;
    int TargetCount() const { return static_cast<int>(m_snapTargets.size()); }
    const SnapTarget* TargetAt(int p_index) const;
    bool SnapBy(int p_offset);
    void BeginDrag(float p_deltaX);
    int ChooseTarget(engine::Vec2 p_position, engine::Vec2 p_velocity) const;
    void FollowContent(engine::Vec2 p_velocity);
    void BeginSnap();
    void StepSnap();
    void ReportArrival();

    std::vector<SnapTarget> m_snapTargets;
    bool m_forceFirstSnap = true;
    bool m_snapTowardsDirection = false;
    float m_velocityThreshold = 500.0f;  // canvas units a second, at which coasting turns into snapping
    float m_snapSpeed = 500.0f;          // the slowest that a snap starts

    int m_previousSnapIndex = -1;
    int m_currentSnapIndex = 0;
    Motion m_motion = Motion::Resting;
    bool m_reenableDrag = false;
    engine::Vec2 m_dragDirection{0.0f};
    engine::Vec2 m_snapFrom{0.0f};
    engine::Vec2 m_snapTo{0.0f};
    float m_snapDuration = 0.0f;
    float m_snapTime = 0.0f;
};

}  // namespace velmora
