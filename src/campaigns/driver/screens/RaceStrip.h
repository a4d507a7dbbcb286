#pragma once

namespace velmora {

/// The row of race buttons on the career's chapter screen and the championship's season screen: six in view unless
/// the screen holds more, and the selected one kept clear of the last two in view by moving the row sideways.
struct RaceStrip {
    static constexpr float BUTTON_SIZE_PLUS_SCROLL_SPACING = 212.0f;
    static constexpr int kButtonsInView = 6;

    /// Where the row stands with button `p_index` of `p_count` selected, never right of its start nor, once it
    /// scrolls, short of its end.
    static float Offset(int p_index, int p_count, int p_inView = kButtonsInView);
    /// How many buttons a view of this width shows whole.
    static int ButtonsIn(float p_viewWidth);
    /// The row's width: its buttons, and some spare room that grows quickly as the screen widens.
    static float Width(int p_count);
};

}  // namespace velmora
