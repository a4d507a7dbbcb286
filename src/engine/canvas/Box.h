#pragma once

#include <optional>
#include <utility>

#include "engine/scene/Component.h"

namespace engine {

/// The part of its parent that a box hangs from, as fractions with y up. Where the two differ, the box stretches.
///
/// In content: center, left, right, top, bottom, top_left, top_right, bottom_left, bottom_right, stretch, top_edge,
/// bottom_edge, left_edge, right_edge, across, upright, or [x, y], or [min x, min y, max x, max y].
struct Anchors {
    Vec2 Min{0.5f};
    Vec2 Max{0.5f};

    static Anchors FromNode(const Node& p_node);
    Vec2 Middle() const { return (Min + Max) / 2.0f; }
};

/// A distance from each side. In content: one number, [sideways, upright], or [left, top, right, bottom].
struct Insets {
    float Left = 0.0f;
    float Top = 0.0f;
    float Right = 0.0f;
    float Bottom = 0.0f;

    static Insets FromNode(const Node& p_node);
    Vec2 Total() const { return {Left + Right, Top + Bottom}; }
    Rect Shrink(const Rect& p_area) const;
};

/// A component whose content has a natural size, for a box to fit.
class Measurable {
public:
    /// `p_width` is the width to wrap at; none when the width is being fitted too.
    virtual Vec2 Measure(std::optional<float> p_width) const = 0;

protected:
    ~Measurable() = default;
};

/// Where an object of a canvas lies in its parent, in canvas units with y up. An object without one fills its parent.
///
/// The object's own transform comes on top: its position is an offset from this place, and it scales and turns about
/// the pivot. Nothing is cached, so changing a box costs nothing until it is drawn or asked.
class Box : public Component {
public:
    enum class Fit { None, Width, Height, Both };

    static void Describe(Schema<Box>& p_schema);

    void SetAnchors(const Anchors& p_anchors) { m_anchors = p_anchors; }
    /// Unless it is set, the middle of the anchors: a box anchored to a corner lies inside that corner.
    Vec2 Pivot() const { return m_pivot.value_or(m_anchors.Middle()); }
    /// The anchored position: from the anchor to the pivot.
    Vec2 At() const { return m_at; }
    void SetAt(Vec2 p_at) { m_at = p_at; }
    /// Counts only along an axis that neither stretches nor fits.
    void SetSize(Vec2 p_size) { m_size = p_size; }
    bool FollowsLayout() const { return m_followsLayout; }
    void CopyPlacement(const Box& p_other);

    /// The size as laid out now.
    Vec2 Size() const;
    Vec2 SizeIn(Vec2 p_parentSize) const;
    /// The rectangle in its parent, from the parent's bottom-left corner, before the object's transform.
    Rect AreaIn(Vec2 p_parentSize) const;
    /// The upright rectangle around it in screen pixels, from the bottom-left corner.
    Rect ScreenArea() const;

private:
    /// The size before a whole number of steps is taken of it, and after.
    std::pair<Vec2, Vec2> StretchedSizeIn(Vec2 p_parentSize) const;
    /// The size, given what the anchors and margins (and any step) leave along the axes that stretch.
    Vec2 SizeOfStretched(Vec2 p_stretched) const;

    Anchors m_anchors;
    std::optional<Vec2> m_pivot;
    Vec2 m_at{0.0f};
    Vec2 m_size{0.0f};
    Insets m_margin;  // counts only along an axis that stretches
    /// Along an axis that stretches, the size is cut down to a whole number of these, so that a list's window ends at
    /// a row. The pivot says which side gives up the rest.
    Vec2 m_step{0.0f};
    Fit m_fit = Fit::None;
    bool m_followsLayout = true;
};

/// Sets the active children that have a `Box` in a row, a column or a grid. Their `at` becomes an offset.
class Layout : public Component, public Measurable {
public:
    enum class Direction { Row, Column, Grid };

    static void Describe(Schema<Layout>& p_schema);

    /// Where a child goes when the layout's own box has this size.
    Rect SlotOf(const Box& p_child, Vec2 p_size) const;
    Vec2 Spacing() const { return m_spacing; }
    void SetSpacing(Vec2 p_spacing) { m_spacing = p_spacing; }
    Vec2 Measure(std::optional<float> p_width) const override;

private:
    struct Arrangement {
        Vec2 Extent{0.0f};
        Rect Slot;  // of the child that was asked for, from the top-left corner with y down
    };

    Arrangement Arrange(Vec2 p_room, const Box* p_wanted) const;

    Direction m_direction = Direction::Row;
    int m_columns = 1;  // of a grid
    Vec2 m_spacing{0.0f};
    Insets m_padding;
    Anchors m_align;
};

}  // namespace engine
