#pragma once

#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "ui/navigation/UINavControl.h"

namespace velmora {

/// Controls from left to right. A slot may be empty.
using NavControls = std::vector<engine::Handle<UINavControl>>;

/// One row of a grid, which remembers its focused slot.
class UINavControlRow {
public:
    explicit UINavControlRow(NavControls p_controls = {}) : m_controls(std::move(p_controls)) {}

    const NavControls& Controls() const { return m_controls; }
    void Add(const NavControls& p_controls) {
        m_controls.insert(m_controls.end(), p_controls.begin(), p_controls.end());
    }
    void Clear();
    int Size() const { return static_cast<int>(m_controls.size()); }
    engine::Handle<UINavControl> At(int p_index) const;
    bool HasAvailableControls() const;
    bool ContainsControl(engine::Handle<UINavControl> p_control) const;
    /// Whether a filled slot lies on that side (-1 or 1) of the focused one.
    bool HasControlTowards(int p_direction) const;

    int CurrentIndex() const { return engine::Clamp(m_currentControl, 0, std::max(Size() - 1, 0)); }
    /// Clamps with a warning, and steps back from an empty slot.
    void SetCurrentIndex(int p_index);
    engine::Handle<UINavControl> ActiveControl() const { return At(CurrentIndex()); }
    void SetActiveControl(engine::Handle<UINavControl> p_control);

    /// To the next filled slot on that side (-1 or 1). Answers whether it went round the row's end.
    bool Navigate(int p_direction);
    bool NavigateBackwards() { return Navigate(-1); }
    bool NavigateForwards() { return Navigate(1); }
    void Begin();
    void End();

    /// Only the first call counts.
    void SaveStartingControls();
    void LoadStartingControls();
    void RemoveUnavailableControls();
    void SetRowSize(int p_size) { m_controls.resize(static_cast<std::size_t>(p_size)); }

private:
    NavControls m_controls;
    std::optional<NavControls> m_startingControls;
    int m_currentControl = 0;
};

/// Decides where the focus goes. Left and right read the rows like lines of text; up and down keep the column.
class UINavControlGrid {
public:
    virtual ~UINavControlGrid() = default;

    /// Drops the controls that are not showing, for good, and pads the rows to one length.
    void Initialize();
    /// Brings the dropped controls back.
    void Deinitialize();
    void ClearGrid();
    void AddRow(NavControls p_controls) { m_rows.emplace_back(std::move(p_controls)); }
    /// With the empty slots.
    NavControls GetAllControls() const;

    engine::Handle<UINavControl> ActiveControl() const;
    /// A control that is in no row changes nothing.
    void SetActiveControl(engine::Handle<UINavControl> p_control);
    /// Moves to a slot of the current row, without reporting it. A negative index changes nothing.
    void SetRowIndex(int p_index);

    /// The four moves answer the control that then has the focus. `p_invertWrapOrder` enters the neighbouring row from
    /// its other end.
    engine::Handle<UINavControl> PreviousControl(bool p_invertWrapOrder) { return MoveSideways(-1, p_invertWrapOrder); }
    engine::Handle<UINavControl> NextControl(bool p_invertWrapOrder) { return MoveSideways(1, p_invertWrapOrder); }
    engine::Handle<UINavControl> PreviousRow() { return MoveUpright(-1); }
    engine::Handle<UINavControl> NextRow() { return MoveUpright(1); }

    engine::Event<UINavControl&> OnControlActivation;
    engine::Event<UINavControl&> OnControlDeactivation;

protected:
    virtual void StepSideways(int p_direction, bool p_invertWrapOrder);
    virtual void StepUpright(int p_direction);

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    UINavControlRow& CurrentRow() { return m_rows.at(static_cast<std::size_t>(m_currentRow)); }

    std::vector<UINavControlRow> m_rows;
    int m_currentRow = 0;

private:
    engine::Handle<UINavControl> MoveSideways(int p_direction, bool p_invertWrapOrder);
    engine::Handle<UINavControl> MoveUpright(int p_direction);
    void GoToNeighbouringRow(int p_direction);
    void ReportFocusChange(engine::Handle<UINavControl> p_before) const;
};

/// A grid in which left and right stay in their row, and up and down skip the rows that have nothing in the column.
class UINavControlTable : public UINavControlGrid {
public:
    UINavControlTable(bool p_wrapControls, bool p_wrapRows) : m_wrapControls(p_wrapControls), m_wrapRows(p_wrapRows) {}

private:
    void StepSideways(int p_direction, bool p_invertWrapOrder) override;
    void StepUpright(int p_direction) override;

    bool m_wrapControls;
    bool m_wrapRows;
};

}  // namespace velmora
