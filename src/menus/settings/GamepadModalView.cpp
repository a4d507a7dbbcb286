/*
 * Leads the player through two modals, from a detected gamepad to its use as the control scheme.
 * Confirming the first saves and shows the controller choice at once and adds the second, whose
 * callback starts ShowConnecting. That routine shows and hides a connecting popup and then
 * acknowledges the modal.
 */
#include "menus/settings/GamepadModalView.h"

#include "engine/base/Random.h"
#include "engine/scene/Schema.h"
#include "menus/settings/InputSelectionView.h"
#include "progression/localization/TextLocalization.h"
#include "ui/modals/ModalManager.h"

namespace velmora {

namespace {

constexpr std::string_view GAMEPAD_DETECTED = "gamepad_detected";
constexpr std::string_view GAMEPAD_CONNECT = "gamepad_connect";
constexpr std::string_view GAMEPAD_SUCCESS = "successful_description";
constexpr std::string_view SHOW_CONNECTING_POPUP = "_call_in_connecting_to_gamepad";
constexpr std::string_view HIDE_CONNECTING_POPUP = "_call_out_connecting_to_gamepad";
constexpr float kLongestConnectingSeconds = 2.0f;
constexpr float kHideSeconds = 0.25f;

}  // namespace

void GamepadModalView::Describe(engine::Schema<GamepadModalView>& p_schema) {
    p_schema.Field("input_selection_view", &GamepadModalView::m_inputSelectionView).Required();
    p_schema.Method("ShowGamepadModal", &GamepadModalView::ShowGamepadModal);
}

void GamepadModalView::ShowGamepadModal() {
    ModalManager::AddModal(TextLocalization::Localize(GAMEPAD_DETECTED), TextLocalization::Localize(GAMEPAD_CONNECT),
                           {this, &GamepadModalView::OnConfirm}, nullptr, ModalManager::GamepadFoundPriority);
}

void GamepadModalView::OnConfirm() {
    AssignControllerInput();
    ModalManager::AddModal(TextLocalization::Localize(GAMEPAD_DETECTED), TextLocalization::Localize(GAMEPAD_SUCCESS),
                           nullptr, ModalManager::GamepadConnectedPriority,
                           {this, [this] { Start(ShowConnecting()); }});
}

void GamepadModalView::AssignControllerInput() {
    // The save has to come first, because ToggleChosenInput reads the scheme back from the profile
    // and would otherwise show the old one.
    m_inputSelectionView->SaveInputType(EInputType::Controller);
    m_inputSelectionView->EnableControllerToggle(true);
    m_inputSelectionView->ToggleChosenInput();
}

engine::Routine GamepadModalView::ShowConnecting() {
    co_await engine::NextFrame();
    m_callManager.Call(SHOW_CONNECTING_POPUP);
    // The wait is two seconds scaled by a random value and watches no gamepad state; the scheme
    // was already changed in OnConfirm.
    co_await engine::Seconds(kLongestConnectingSeconds * engine::Random::Shared().Value());
    m_callManager.Call(HIDE_CONNECTING_POPUP);
    // Leaves a quarter of a second after the hide call before the modal is acknowledged.
    co_await engine::Seconds(kHideSeconds);
    ModalManager::Acknowledge();
}

}  // namespace velmora
