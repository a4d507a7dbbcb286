/*
 * Lists the control schemes as toggles in a scroll view and passes the player's choice to the
 * profile, the running race and the gamepad watcher. SetUpList drops the toggles that are switched
 * off, sizes the list, shows the stored choice and then starts listening. A toggle that goes on
 * leads to SaveInputType, while ToggleChosenInput goes the other way and shows what the profile
 * holds.
 */
#include "menus/settings/InputSelectionView.h"

#include "core/roots/GxApplication.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/ScrollView.h"
#include "engine/scene/Schema.h"
#include "menus/race_ui/UIManager.h"
#include "menus/race_ui/hud/HudController.h"
#include "menus/settings/ChoiceFocus.h"
#include "progression/profile/UserProfilePersistence.h"
#include "race/input/GamepadListener.h"
#include "race/input/InputHandler.h"

namespace velmora {

namespace {

constexpr float kSchemeWidth = 550.0f;
constexpr float kListPadding = 400.0f;

}  // namespace

void OnlyOnDevices::Describe(engine::Schema<OnlyOnDevices>& p_schema) {
    p_schema.Field("devices", &OnlyOnDevices::m_devices).Required();
}

void OnlyOnDevices::OnCreate() {
    // The object switches itself off, and SetUpList removes toggles that it finds inactive.
    if (std::ranges::count(m_devices, engine::Platform::GetDevice()) == 0) {
        GetObject().SetActive(false);
    }
}

void InputSelectionView::Describe(engine::Schema<InputSelectionView>& p_schema) {
    p_schema.Field("scroll_rect", &InputSelectionView::m_scrollRect).Required();
    p_schema.Field("controller_on_header", &InputSelectionView::m_controllerOnHeader);
    p_schema.Field("controller_off_header", &InputSelectionView::m_controllerOffHeader);
    p_schema.Field("toggles", &InputSelectionView::m_toggles).Required();
}

engine::Routine InputSelectionView::SetUpList() {
    co_await engine::NextFrame();
    for (const auto& [type, toggle] : m_toggles) {
        if (!toggle->GetObject().IsActiveInHierarchy()) {
            engine::DestroyNow(toggle->GetObject());
        }
    }
    // Handles to the destroyed toggles now test as empty, which is how their entries are found.
    // They must go before the width is worked out from the count.
    std::erase_if(m_toggles, [](const auto& p_entry) { return !p_entry.second; });

    engine::Box& content = *m_scrollRect->Content();
    // Three schemes give 3 * 550 + 400 = 2050 wide.
    content.SetSize({static_cast<float>(m_toggles.size()) * kSchemeWidth + kListPadding, content.Size().y});
    ToggleChosenInput();

    // Listening starts only after the stored choice is shown, so that showing it can't trigger a
    // save.
    for (const auto& entry : m_toggles) {
        entry.second->onValueChanged.Add(this, [this, type = entry.first](bool p_on) {
            if (p_on) {
                SaveInputType(type);
            }
        });
    }
}

// The gamepad's watcher only looks after a scene load, and this is the screen on which people plug one in.
void InputSelectionView::Update() {
    EnableControllerToggle(GamepadListener::HasGamepadConnected());
}

void InputSelectionView::OnDisable() {
    for (const auto& [type, toggle] : m_toggles) {
        if (toggle) {
            toggle->onValueChanged.RemoveAll(*this);
        }
    }
}

engine::Handle<engine::Toggle> InputSelectionView::ToggleOf(EInputType p_type) const {
    const auto found = m_toggles.find(p_type);
    return found == m_toggles.end() ? nullptr : found->second;
}

void InputSelectionView::SaveInputType(EInputType p_type) {
    Log(fmt::format("SaveInputType {}", engine::EnumName(p_type)));
    UserProfilePersistence& profile = UserProfilePersistence::Instance();
    // Choosing the stored scheme again stops here, without disturbing the race or the watcher.
    if (profile.GetInputType() == p_type) {
        return;
    }
    profile.SetInputType(p_type);
    // The race and the watcher may both be absent, and the profile is already written by then.
    if (const engine::Handle<GxApplication> race = GxApplication::Instance()) {
        race->Input()->EnableInputType(p_type);
        race->UI()->HUD()->UpdateNitroState();
    }
    if (const engine::Handle<GamepadListener> watcher = GamepadListener::Instance()) {
        watcher->UserChangedInputType(p_type);
    }
}

void InputSelectionView::EnableControllerToggle(bool p_enable) {
    const engine::Handle<engine::Toggle> toggle = ToggleOf(EInputType::Controller);
    if (toggle && m_controllerOnHeader && m_controllerOffHeader) {
        toggle->SetInteractable(p_enable);
        m_controllerOnHeader->SetActive(p_enable);
        m_controllerOffHeader->SetActive(!p_enable);
    }
}

void InputSelectionView::ToggleChosenInput() {
    if (!GetObject().IsActiveInHierarchy()) {
        return;
    }
    const EInputType type = UserProfilePersistence::Instance().GetInputType();
    // The controller's scheme sits at the front whatever its number. Another type's number is its
    // slot, so number 2 moves the content to -1100.
    const float place = type == EInputType::Controller ? 0.0f : static_cast<float>(type);
    m_scrollRect->Content()->SetAt({place * -kSchemeWidth, 0.0f});
    // The remotes' schemes have high numbers, but their list is short.
    m_scrollRect->SetHorizontalPosition(engine::Clamp01(m_scrollRect->HorizontalPosition()));

    // A stored scheme that has no toggle falls back to the controller's, and if that is missing
    // too, nothing is focused.
    if (const engine::Handle<engine::Toggle> toggle = ToggleOf(ToggleOf(type) ? type : EInputType::Controller)) {
        ShowChoice(*toggle);
    }
}

}  // namespace velmora
