#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Fenwold::UI::Base {
class AbstractView;
}

namespace Fenwold::UI::Base::Config {

struct StateEntry {
    static void Describe(engine::Schema<StateEntry>& p_schema);

    int Layer = 0;
    std::vector<std::string> StateList;
};

/// The layer is only a note: a state goes to the layer that it was registered on.
struct DefaultStateEntry {
    static void Describe(engine::Schema<DefaultStateEntry>& p_schema);

    int Layer = 0;
    std::string State;
};

/// Sets a scene's UI up when it starts: registers its states, binds its views and enters the default states.
class UIConfiguration : public engine::Component {
public:
    static void Describe(engine::Schema<UIConfiguration>& p_schema);

    void SetDefaultState();
    std::vector<int> GetPossibleLayers() const;
    std::vector<std::string> GetPossibleStates() const;
    std::vector<std::string> GetPossibleStatesInLayer(int p_layer) const;
    /// The same two lists, after "NONE".
    std::vector<std::string> GetAllPossibleStates() const;
    std::vector<std::string> GetAllPossibleStatesInLayer(int p_layer) const;

    void Check(engine::CheckReport& p_report) const override;

    std::vector<StateEntry> StateMap;
    std::vector<DefaultStateEntry> DefaultState;
    /// Switches every view on before binding it, and holds the defaults back until all of them have hidden again.
    bool ForceActiveViews = false;
    float StateChangeCooldown = 0.0f;  // seconds
    bool BlockStateChangeDuringTransitions = false;

private:
    void OnStart() override;
    void BindView(AbstractView& p_view);
    void OnVisibilityChange(AbstractView& p_view, bool p_visible);

    bool m_initialStateSet = false;
    std::set<const AbstractView*> m_hiddenViews;  // only counted
    std::size_t m_viewCount = 0;
};

}  // namespace Fenwold::UI::Base::Config
