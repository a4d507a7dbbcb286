#pragma once

#include "engine/canvas/UiEvents.h"

namespace engine {

class Box;

/// A bar whose handle shows and sets how far a `ScrollView` has moved sideways.
class Scrollbar : public Component, public UiListener {
public:
    static void Describe(Schema<Scrollbar>& p_schema);

    /// From 0 at the left to 1.
    float Value() const { return m_value; }
    void SetValue(float p_value);
    /// Moves and sizes the handle without raising the event.
    void Show(float p_value, float p_visibleShare);

    bool Handles(UiEvent p_event) const override;
    void OnUiEvent(UiEvent p_event, const Pointer& p_pointer) override;

    Event<float> onValueChanged;

private:
    Handle<Box> m_handle;
    float m_value = 0.0f;
    float m_visibleShare = 0.25f;
};

/// Moves a content box, which is a child of its object, by dragging, coasting and the wheel. Add a `Mask` to cut it.
class ScrollView : public Component, public UiListener {
public:
    enum class Movement { Elastic, Clamped, Unrestricted };

    static void Describe(Schema<ScrollView>& p_schema);

    Handle<Box> Content() const { return m_content; }
    /// Canvas units a second.
    Vec2 Velocity() const { return m_velocity; }
    void StopMovement() { m_velocity = Vec2(0.0f); }
    bool IsDragging() const { return m_dragging; }

    /// 0 at the left end, 1 at the right.
    float HorizontalPosition() const { return NormalizedPosition(0); }
    void SetHorizontalPosition(float p_position) { SetNormalizedPosition(0, p_position); }
    /// 1 at the top, 0 at the bottom.
    float VerticalPosition() const { return NormalizedPosition(1); }
    void SetVerticalPosition(float p_position) { SetNormalizedPosition(1, p_position); }
    /// Whether the content is taller than the view, so that there is anything to scroll up and down.
    bool OverflowsVertically() const;

    /// Canvas units for each notch of the wheel.
    void SetScrollSensitivity(float p_sensitivity) { m_sensitivity = p_sensitivity; }
    void SetScrollbar(Handle<Scrollbar> p_scrollbar);

    bool Handles(UiEvent p_event) const override;
    void OnUiEvent(UiEvent p_event, const Pointer& p_pointer) override;

private:
    /// The range of the content's anchored position that leaves no gap in the view.
    struct Limits {
        Vec2 Min;
        Vec2 Max;
    };

    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;

    Limits ContentLimits() const;
    Vec2 Axes() const;
    Vec2 Overshoot(Vec2 p_position) const;
    void DragTo(const Pointer& p_pointer);
    void Coast(float p_seconds);
    float NormalizedPosition(int p_axis) const;
    void SetNormalizedPosition(int p_axis, float p_position);

    Handle<Box> m_content;
    Handle<Scrollbar> m_scrollbar;
    bool m_horizontal = true;
    bool m_vertical = false;
    Movement m_movement = Movement::Elastic;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;  // the share of its speed that is left after a second
    float m_sensitivity = 60.0f;

    bool m_dragging = false;
    Vec2 m_velocity{0.0f};
    Vec2 m_dragStartPointer{0.0f};
    Vec2 m_dragStartContent{0.0f};
    Vec2 m_lastContent{0.0f};
};

}  // namespace engine
