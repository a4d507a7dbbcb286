#pragma once

#include "core/util/CallManager.h"
#include "engine/scene/Component.h"

namespace velmora {

class InputSelectionView;

/// Asks whether to drive with the gamepad, and makes it the control scheme.
class GamepadModalView : public engine::Component {
public:
    static void Describe(engine::Schema<GamepadModalView>& p_schema);

    void ShowGamepadModal();
    void OnConfirm();
    void AssignControllerInput();

private:
    void OnCreate() override { m_callManager = CallManager(GetObject()); }
    engine::Routine ShowConnecting();

    engine::Handle<InputSelectionView> m_inputSelectionView;
    CallManager m_callManager;
};

}  // namespace velmora
