#pragma once

#include <limits>

#include "engine/canvas/Box.h"
#include "engine/scene/Routine.h"

namespace velmora {

/// A sideways row of buttons whose holder slides to keep the selected one in view, with spare room after its last
/// button that follows the screen's shape. The career's chapters, the championship's season, the one-car campaigns'
/// cups and the campaign chooser each show one, with their own shape.
class RaceStrip {
public:
    struct Shape {
        /// One button with the spacing after it, in reference units.
        float ButtonSize = 0.0f;
        /// The spare room, in buttons, is the screen's aspect against 16:9 raised to this power.
        float SpareRoomExponent = 1.0f;
        int ButtonsInView = 1;
        /// How many buttons after the selected one stay in view while the row scrolls.
        int ButtonsAfterSelection = 0;
    };

    explicit RaceStrip(const Shape& p_shape) : m_shape(p_shape) {}

    float ButtonSize() const { return m_shape.ButtonSize; }
    int ButtonsInView() const { return m_shape.ButtonsInView; }
    /// Shows as many buttons as a view of this width holds whole, and at least one.
    void FitButtonsIn(float p_viewWidth);

    /// Where the row stands with button `p_index` of `p_count` selected: never right of its start nor, once it
    /// scrolls, short of its end.
    float Offset(int p_index, int p_count) const;
    /// Buttons' worth of room after the last button, growing quickly as the screen widens (`StaticData`'s aspect).
    float SpareRoom() const;
    /// The row's width: its buttons and `p_spareRoom` buttons' worth of room after them.
    float Width(int p_count, float p_spareRoom) const;
    float Width(int p_count) const { return Width(p_count, SpareRoom()); }

    /// Puts `p_holder` where the row stands with that button selected. A slide under way goes on.
    void JumpTo(const engine::Handle<engine::Box>& p_holder, int p_index, int p_count) const;
    /// Slides `p_holder` there from where it stands over `p_seconds`. The slide belongs to `p_owner`.
    void SlideTo(const engine::Component& p_owner, engine::Handle<engine::Box> p_holder, int p_index, int p_count,
                 float p_seconds);
    void StopSliding() { m_slide.Stop(); }

    /// Makes `Follow` slide towards the selection again: on each new selection.
    void StartFollowing() { m_followedSeconds = 0.0f; }
    /// Called every frame: for `p_seconds` after `StartFollowing`, each frame starts a new slide of that length towards
    /// the selection, so that the row eases in however often the selection changes.
    void Follow(const engine::Component& p_owner, engine::Handle<engine::Box> p_holder, int p_index, int p_count,
                float p_seconds);

private:
    Shape m_shape;
    engine::Operation m_slide;
    float m_followedSeconds = std::numeric_limits<float>::infinity();
};

}  // namespace velmora
