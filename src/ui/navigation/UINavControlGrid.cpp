/*
 * Works out where the focus lands when the player steps through rows of control slots. Every row
 * keeps its own index and the grid keeps the current row, and the focused control is looked up
 * from the two. Initialize trims and pads the rows, so the moves have to pass over empty slots. A
 * move notes the focused control, lets an overridable step change the indices, and then raises the
 * events if the control differs. The table replaces only those steps.
 */
#include "ui/navigation/UINavControlGrid.h"

namespace velmora {

engine::Handle<UINavControl> UINavControlRow::At(int p_index) const {
    // An index outside the row and an empty slot both give null, so callers can treat them alike.
    return p_index >= 0 && p_index < Size() ? m_controls[static_cast<std::size_t>(p_index)] : nullptr;
}

void UINavControlRow::Clear() {
    m_controls.clear();
    m_currentControl = 0;
}

bool UINavControlRow::HasAvailableControls() const {
    return std::ranges::any_of(m_controls, [](const auto& p_control) { return p_control && p_control->IsAvailable(); });
}

bool UINavControlRow::ContainsControl(engine::Handle<UINavControl> p_control) const {
    return std::ranges::find(m_controls, p_control) != m_controls.end();
}

bool UINavControlRow::HasControlTowards(int p_direction) const {
    // Stops at the row's edges instead of going round, which is what lets a table refuse a step
    // that would wrap.
    for (int index = CurrentIndex() + p_direction; index >= 0 && index < Size(); index += p_direction) {
        if (At(index)) {
            return true;
        }
    }
    return false;
}

void UINavControlRow::SetCurrentIndex(int p_index) {
    // Reading the stored index back through CurrentIndex clamps it: in a row of three, 5 becomes
    // 2.
    m_currentControl = p_index;
    m_currentControl = CurrentIndex();
    if (m_currentControl != p_index) {
        engine::LogWarning("[UINavControlRow] Invalid index: {} - using {} instead.", p_index, m_currentControl);
    }
    if (!ActiveControl()) {
        NavigateBackwards();
    }
}

void UINavControlRow::SetActiveControl(engine::Handle<UINavControl> p_control) {
    if (const auto found = std::ranges::find(m_controls, p_control); found != m_controls.end()) {
        m_currentControl = static_cast<int>(found - m_controls.begin());
    }
}

bool UINavControlRow::Navigate(int p_direction) {
    bool hasWrapped = false;
    // Taking at most Size() steps ends the search in a row of empty slots, back at the index it
    // began with. For a filled, b filled and a third slot empty, going forwards from b passes
    // index 2, wraps to 0 and answers true.
    for (int step = 0; step < Size(); ++step) {
        const int next = CurrentIndex() + p_direction;
        // Adding Size() keeps the remainder from going negative: from slot 0 of three, -1 becomes
        // 2.
        m_currentControl = (next + Size()) % Size();
        hasWrapped = hasWrapped || m_currentControl != next;
        if (ActiveControl()) {
            break;
        }
    }
    return hasWrapped;
}

void UINavControlRow::Begin() {
    m_currentControl = 0;
    if (!ActiveControl()) {
        NavigateForwards();
    }
}

void UINavControlRow::End() {
    // The last slot may be padding, in which case SetCurrentIndex steps back to a filled one. The
    // lower bound of 0 keeps an empty row from logging a warning.
    SetCurrentIndex(std::max(Size() - 1, 0));
}

void UINavControlRow::SaveStartingControls() {
    // Later calls find the row already trimmed and padded, so saving again would lose the dropped
    // controls.
    if (!m_startingControls) {
        m_startingControls = m_controls;
    }
}

void UINavControlRow::LoadStartingControls() {
    m_controls = m_startingControls.value_or(m_controls);
}

void UINavControlRow::RemoveUnavailableControls() {
    // Slots that were empty from the start stay and hold their place, but erasing a control shifts
    // the ones after it to the left: with the middle of three hidden, the third moves from column
    // 2 to column 1.
    std::erase_if(m_controls, [](const auto& p_control) { return p_control && !p_control->IsAvailable(); });
}

void UINavControlGrid::Initialize() {
    int longest = 0;
    for (UINavControlRow& row : m_rows) {
        row.SaveStartingControls();
        row.RemoveUnavailableControls();
        longest = std::max(longest, row.Size());
    }
    // Padding needs the longest row as it is after trimming, hence the second loop. With equal
    // lengths, a column index is valid in each row.
    for (UINavControlRow& row : m_rows) {
        row.SetRowSize(longest);
    }
    // The focus must not be left on a slot whose control has just gone, where no key would move it.
    if (!m_rows.empty() && !ActiveControl()) {
        if (!CurrentRow().HasAvailableControls()) {
            // Searches downwards and round to the top. If no row has an available control it ends
            // on the same row. No focus event is raised from here.
            GoToNeighbouringRow(1);
        }
        CurrentRow().Begin();
    }
}

void UINavControlGrid::Deinitialize() {
    for (UINavControlRow& row : m_rows) {
        // The saved lists predate the padding, so this takes the added empty slots away as well.
        row.LoadStartingControls();
    }
}

void UINavControlGrid::ClearGrid() {
    m_rows.clear();
    m_currentRow = 0;
}

NavControls UINavControlGrid::GetAllControls() const {
    NavControls controls;
    for (const UINavControlRow& row : m_rows) {
        std::ranges::copy(row.Controls(), std::back_inserter(controls));
    }
    return controls;
}

engine::Handle<UINavControl> UINavControlGrid::ActiveControl() const {
    return m_rows.empty() ? nullptr : m_rows.at(static_cast<std::size_t>(m_currentRow)).ActiveControl();
}

void UINavControlGrid::SetActiveControl(engine::Handle<UINavControl> p_control) {
    const auto row = std::ranges::find_if(m_rows, [&](const auto& p_row) { return p_row.ContainsControl(p_control); });
    // Null needs its own test, because ContainsControl would find it in an empty slot.
    if (!p_control || row == m_rows.end()) {
        return;
    }
    const engine::Handle<UINavControl> before = ActiveControl();
    m_currentRow = static_cast<int>(row - m_rows.begin());
    row->SetActiveControl(p_control);
    ReportFocusChange(before);
}

void UINavControlGrid::SetRowIndex(int p_index) {
    if (p_index >= 0 && !m_rows.empty()) {
        CurrentRow().SetCurrentIndex(p_index);
    }
}

engine::Handle<UINavControl> UINavControlGrid::MoveSideways(int p_direction, bool p_invertWrapOrder) {
    // With nothing focused, left and right do nothing.
    if (const engine::Handle<UINavControl> before = ActiveControl()) {
        StepSideways(p_direction, p_invertWrapOrder);
        ReportFocusChange(before);
    }
    return ActiveControl();
}

engine::Handle<UINavControl> UINavControlGrid::MoveUpright(int p_direction) {
    if (RowCount() > 1) {
        const engine::Handle<UINavControl> before = ActiveControl();
        StepUpright(p_direction);
        ReportFocusChange(before);
    }
    return ActiveControl();
}

void UINavControlGrid::StepSideways(int p_direction, bool p_invertWrapOrder) {
    // A step within the row ends here. Once Navigate has gone round, the focus moves on to another
    // row, or back into this one if no other has an available control.
    if (!CurrentRow().Navigate(p_direction)) {
        return;
    }
    GoToNeighbouringRow(p_direction);
    // Going right enters the new row at its beginning and going left at its end, as when reading
    // text; the inverted order swaps the two.
    if ((p_direction > 0) != p_invertWrapOrder) {
        CurrentRow().Begin();
    } else {
        CurrentRow().End();
    }
}

void UINavControlGrid::StepUpright(int p_direction) {
    // Each row has its own index, so the column has to be read before the row changes.
    const int column = CurrentRow().CurrentIndex();
    GoToNeighbouringRow(p_direction);
    SetRowIndex(column);
}

void UINavControlGrid::GoToNeighbouringRow(int p_direction) {
    const int start = m_currentRow;
    do {
        // Adding RowCount() keeps the upward step positive: from row 0 of three, -1 becomes 2.
        // Coming back to the starting row ends the search.
        m_currentRow = (m_currentRow + p_direction + RowCount()) % RowCount();
    } while (m_currentRow != start && !CurrentRow().HasAvailableControls());
}

void UINavControlGrid::ReportFocusChange(engine::Handle<UINavControl> p_before) const {
    const engine::Handle<UINavControl> now = ActiveControl();
    // Losing the focus altogether raises nothing, not even the deactivation. Otherwise the old
    // control hears of it before the new one.
    if (!now || now == p_before) {
        return;
    }
    if (p_before) {
        OnControlDeactivation.Raise(*p_before);
    }
    OnControlActivation.Raise(*now);
}

void UINavControlTable::StepSideways(int p_direction, bool /*p_invertWrapOrder*/) {
    // Navigate wraps by itself, so without wrapping it may only be called when a filled slot lies
    // ahead. Its answer is ignored, which keeps the focus in this row.
    if (m_wrapControls || CurrentRow().HasControlTowards(p_direction)) {
        CurrentRow().Navigate(p_direction);
    }
}

void UINavControlTable::StepUpright(int p_direction) {
    const int start = m_currentRow;
    const int column = CurrentRow().CurrentIndex();
    do {
        const int next = m_currentRow + p_direction;
        const bool isPastEdge = next < 0 || next >= RowCount();
        // Running past the edge without wrapping jumps back to the start, which ends the loop.
        // From row 0 of three, with nothing in the column below, the search tries 1 and 2, then
        // returns to 0 and the focus stays.
        m_currentRow = isPastEdge && !m_wrapRows ? start : (next + RowCount()) % RowCount();
    } while (m_currentRow != start && !(CurrentRow().HasAvailableControls() && CurrentRow().At(column)));
    SetRowIndex(column);
}

}  // namespace velmora
