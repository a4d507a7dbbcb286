#pragma once

#include <map>
#include <vector>

#include "core/util/Logging.h"
#include "engine/platform/Platform.h"
#include "progression/profile/EInputType.h"
#include "race/input/GamepadListener.h"

namespace engine {
class ScrollView;
class Toggle;
}  // namespace engine

namespace velmora {

/// Switches its object off on every device but the listed ones.
class OnlyOnDevices : public engine::Component {
public:
    static void Describe(engine::Schema<OnlyOnDevices>& p_schema);

private:
    void OnCreate() override;

    std::vector<engine::Device> m_devices;
};

/// A sideways list of the control schemes. Those that are switched off when it is first shown are removed.
class InputSelectionView : public ComponentWithLog, public IInputSchemeChooser {
public:
    static void Describe(engine::Schema<InputSelectionView>& p_schema);

    void SaveInputType(EInputType p_type) override;
    void EnableControllerToggle(bool p_enable) override;
    /// It does nothing while the screen is hidden.
    void ToggleChosenInput() override;

private:
    void OnEnable() override { Start(SetUpList()); }
    void OnDisable() override;
    void Update() override;

    engine::Routine SetUpList();
    engine::Handle<engine::Toggle> ToggleOf(EInputType p_type) const;

    engine::Handle<engine::ScrollView> m_scrollRect;
    engine::Handle<engine::Object> m_controllerOnHeader;
    engine::Handle<engine::Object> m_controllerOffHeader;
    std::map<EInputType, engine::Handle<engine::Toggle>> m_toggles;
};

}  // namespace velmora
