#pragma once

namespace velmora {

/// The row of race buttons on the career's chapter screen and the championship's season screen: six in view, and
/// the selected one kept among the first five by moving the row sideways.
struct RaceStrip {
    static constexpr float BUTTON_SIZE_PLUS_SCROLL_SPACING = 212.0f;

    /// Where the row stands with button `p_index` of `p_count` selected, never right of its start.
    static float Offset(int p_index, int p_count);
    /// The row's width: its buttons, and some spare room that grows quickly as the screen widens.
    static float Width(int p_count);
};

}  // namespace velmora
