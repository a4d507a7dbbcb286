/*
 * Works out where boxes lie inside their parents, with y pointing up. AreaIn places a box by its
 * anchors, unless an enabled Layout on the parent object gives it a slot. Sizes are asked for
 * downwards: SizeIn may measure the box's content, and a Layout measures itself by asking its
 * children for SizeIn. Slots come from Layout::Arrange, which serves both measuring and placing,
 * so the two agree on the flow.
 */
#include "engine/canvas/Box.h"

#include <cmath>
#include <map>

#include "engine/canvas/Footprint.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

Anchors Point(float p_x, float p_y) {
    return {{p_x, p_y}, {p_x, p_y}};
}

// Null means that the box places itself: it has no parent, does not follow layouts, or the
// parent's layout is absent or disabled.
Handle<Layout> LayoutAbove(const Box& p_box) {
    const Handle<Object> parent = p_box.GetObject().Parent();
    const Handle<Layout> layout = parent && p_box.FollowsLayout() ? parent->Get<Layout>() : nullptr;
    return layout && layout->IsEnabled() ? layout : nullptr;
}

}  // namespace

// Anchors are fractions of the parent, with 1 at the top. Two numbers set both corners to one
// point; otherwise four are read, smallest corner first.
Anchors Anchors::FromNode(const Node& p_node) {
    static const std::map<std::string_view, Anchors> named = {
        {"top_left", Point(0, 1)},          {"top", Point(0.5f, 1)},
        {"top_right", Point(1, 1)},         {"left", Point(0, 0.5f)},
        {"center", Point(0.5f, 0.5f)},      {"right", Point(1, 0.5f)},
        {"bottom_left", Point(0, 0)},       {"bottom", Point(0.5f, 0)},
        {"bottom_right", Point(1, 0)},      {"stretch", {{0, 0}, {1, 1}}},
        {"top_edge", {{0, 1}, {1, 1}}},     {"bottom_edge", {{0, 0}, {1, 0}}},
        {"left_edge", {{0, 0}, {0, 1}}},    {"right_edge", {{1, 0}, {1, 1}}},
        {"across", {{0, 0.5f}, {1, 0.5f}}}, {"upright", {{0.5f, 0}, {0.5f, 1}}},
    };
    if (p_node.IsList()) {
        if (p_node.Items().size() == 2) {
            return {p_node.AsVec2(), p_node.AsVec2()};
        }
        const Vec4 corners = p_node.AsVec4();
        return {{corners.x, corners.y}, {corners.z, corners.w}};
    }
    const auto found = named.find(p_node.AsString());
    if (found == named.end()) {
        p_node.Fail(
            "expected center, a side (left), a corner (top_left), an edge (top_edge), stretch, across or upright");
    }
    return found->second;
}

Insets Insets::FromNode(const Node& p_node) {
    if (p_node.IsList() && p_node.Items().size() == 2) {
        const Vec2 pair = p_node.AsVec2();
        // The pair repeats, so 8 and 4 stand for 8, 4, 8, 4.
        return {pair.x, pair.y, pair.x, pair.y};
    }
    const Vec4 sides = p_node.AsVec4();
    return {sides.x, sides.y, sides.z, sides.w};
}

// The corner moves by Left and Bottom because y points up. Insets larger than the area give a
// negative size, which is not clamped here.
Rect Insets::Shrink(const Rect& p_area) const {
    return {p_area.x + Left, p_area.y + Bottom, p_area.width - Left - Right, p_area.height - Top - Bottom};
}

void Box::Describe(Schema<Box>& p_schema) {
    p_schema.Field("anchor", &Box::m_anchors);
    p_schema.Field("pivot", &Box::m_pivot);
    p_schema.Field("at", &Box::m_at);
    p_schema.Field("size", &Box::m_size);
    p_schema.Field("margin", &Box::m_margin);
    p_schema.Field("step", &Box::m_step);
    p_schema.Field("fit", &Box::m_fit);
    p_schema.Field("follows_layout", &Box::m_followsLayout);
}

// Leaves out the fit and whether the box follows a layout; those stay this box's own.
void Box::CopyPlacement(const Box& p_other) {
    m_anchors = p_other.m_anchors;
    m_pivot = p_other.m_pivot;
    m_at = p_other.m_at;
    m_size = p_other.m_size;
    m_margin = p_other.m_margin;
    m_step = p_other.m_step;
}

Vec2 Box::Size() const {
    return Footprint::Of(GetObject()).Size;
}

Rect Box::ScreenArea() const {
    return Footprint::Of(GetObject()).ScreenArea();
}

// Gives the stretched size first as it is, then cut to whole steps; AreaIn needs both to share out
// the difference. With a step of 30, 100 becomes 90. A size below one step is kept, so it does not
// drop to 0, and a step of 0 turns this off.
std::pair<Vec2, Vec2> Box::StretchedSizeIn(Vec2 p_parentSize) const {
    const Vec2 span = m_anchors.Max - m_anchors.Min;
    const Vec2 stretched = glm::max(span * p_parentSize - m_margin.Total(), Vec2(0.0f));
    Vec2 stepped = stretched;
    for (int axis = 0; axis < 2; ++axis) {
        if (m_step[axis] > 0.0f && stretched[axis] >= m_step[axis]) {
            stepped[axis] = std::floor(stretched[axis] / m_step[axis]) * m_step[axis];
        }
    }
    return {stretched, stepped};
}

Vec2 Box::SizeIn(Vec2 p_parentSize) const {
    return SizeOfStretched(StretchedSizeIn(p_parentSize).second);
}

Vec2 Box::SizeOfStretched(Vec2 p_stretched) const {
    const Vec2 span = m_anchors.Max - m_anchors.Min;
    // Each axis decides for itself: anchors that are apart take the stretched size, anchors that
    // meet take the fixed one.
    Vec2 size{span.x > 0.0f ? p_stretched.x : m_size.x, span.y > 0.0f ? p_stretched.y : m_size.y};

    if (const Handle<Measurable> content = m_fit == Fit::None ? nullptr : Get<Measurable>()) {
        const bool fitsWidth = m_fit != Fit::Height;
        // When only the height fits, the content is told the settled width, as its height may
        // depend on it. Otherwise it is free to choose its width.
        const Vec2 natural = content->Measure(fitsWidth ? std::nullopt : std::optional(size.x));
        size = {fitsWidth ? natural.x : size.x, m_fit != Fit::Width ? natural.y : size.y};
    }
    return size;
}

Rect Box::AreaIn(Vec2 p_parentSize) const {
    if (const Handle<Layout> layout = LayoutAbove(*this)) {
        // In a layout the anchors and the pivot do not place the box; its own offset still shifts
        // it within the slot.
        const Rect slot = layout->SlotOf(*this, p_parentSize);
        return {slot.x + m_at.x, slot.y + m_at.y, slot.width, slot.height};
    }
    const auto [stretched, stepped] = StretchedSizeIn(p_parentSize);
    const Vec2 size = SizeOfStretched(stepped);
    const Vec2 anchor = m_anchors.Min * p_parentSize;
    // For anchors that meet: at 0.5 of a parent 200 wide, a box of 50 with its pivot at 0.5 starts
    // at 100 - 25 = 75. The margin plays no part on such an axis.
    const Vec2 pinned = anchor - Pivot() * size;
    // What the steps cut off is split by the pivot: 100 cut to 90 with a pivot of 0.5 moves the
    // box in by 5.
    const Vec2 leftOver = (stretched - stepped) * Pivot();
    const Vec2 corner =
        m_at + Vec2(m_anchors.Max.x > m_anchors.Min.x ? anchor.x + m_margin.Left + leftOver.x : pinned.x,
                    m_anchors.Max.y > m_anchors.Min.y ? anchor.y + m_margin.Bottom + leftOver.y : pinned.y);
    return {corner.x, corner.y, size.x, size.y};
}

void Layout::Describe(Schema<Layout>& p_schema) {
    p_schema.Field("direction", &Layout::m_direction);
    p_schema.Field("columns", &Layout::m_columns);
    p_schema.Field("spacing", &Layout::m_spacing);
    p_schema.Field("padding", &Layout::m_padding);
    p_schema.Field("align", &Layout::m_align);
}

// Lays the boxes out from the top left with y growing downwards; SlotOf turns that over. Two
// columns of 40 by 10 boxes with spacing 5 and 2 put the third at (0, 12), in an extent of 85 by
// 22.
Layout::Arrangement Layout::Arrange(Vec2 p_room, const Box* p_wanted) const {
    // 0 means no limit, so a row never breaks.
    const int perRow = m_direction == Direction::Grid ? m_columns : (m_direction == Direction::Column ? 1 : 0);
    Arrangement result;
    Vec2 pen{0.0f};
    int inRow = 0;
    for (int index = 0; index < GetObject().ChildCount(); ++index) {
        const Object& child = GetObject().Child(index);
        const Box* box = child.Get<Box>().Get();
        // The wanted box counts even while it is inactive, so it can be given a slot; the others
        // must be active and follow the layout.
        if (box == nullptr || (box != p_wanted && !(child.IsActiveSelf() && box->FollowsLayout()))) {
            continue;
        }
        if (perRow > 0 && inRow == perRow) {
            pen = {0.0f, result.Extent.y + m_spacing.y};
            inRow = 0;
        }
        // Must stay SizeIn: AreaIn would ask this layout for a slot and come back here without
        // end.
        const Vec2 size = box->SizeIn(p_room);
        if (box == p_wanted) {
            result.Slot = {pen.x, pen.y, size.x, size.y};
        }
        result.Extent = glm::max(result.Extent, pen + size);
        // Moves on by this box's own width, so grid columns line up only where the widths match.
        pen.x += size.x + m_spacing.x;
        ++inRow;
    }
    return result;
}

Rect Layout::SlotOf(const Box& p_child, Vec2 p_size) const {
    const Rect room = m_padding.Shrink({0.0f, 0.0f, p_size.x, p_size.y});
    const auto [extent, slot] = Arrange(room.Size(), &p_child);
    const Vec2 align = m_align.Middle();

    // Turns the slot over to y up: in an extent of 22, a slot at 12 with height 10 lands at 0, the
    // bottom.
    Vec2 inBlock{slot.x, extent.y - slot.y - slot.height};
    if (m_direction == Direction::Row) {
        inBlock.y = (extent.y - slot.height) * align.y;
    } else if (m_direction == Direction::Column) {
        inBlock.x = (extent.x - slot.width) * align.x;
    }
    // Spare room is shared by the alignment. If the boxes need more than the room, it is negative
    // and the block sticks out of the padding, on both sides when centered.
    const Vec2 corner = room.Min() + (room.Size() - extent) * align + inBlock;
    return {corner.x, corner.y, slot.width, slot.height};
}

Vec2 Layout::Measure(std::optional<float> p_width) const {
    // The height, and an unknown width, count as 0, so a child stretched along that axis adds
    // nothing there unless it fits its content.
    const Vec2 room{p_width ? *p_width - m_padding.Total().x : 0.0f, 0.0f};
    return Arrange(room, nullptr).Extent + m_padding.Total();
}

}  // namespace engine
