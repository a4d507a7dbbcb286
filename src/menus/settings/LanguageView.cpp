/*
 * Lets the player pick a language from a map of toggles, one for each language code. Switching a
 * toggle on selects that language and sets it in the profile straight away. The language found
 * when the screen opens is kept for comparison, and that comparison decides which of two exit
 * buttons is active. The back handler commits the profile and loads the title scene only when the
 * choice differs from that first language.
 */
#include "menus/settings/LanguageView.h"

#include "core/flow/LoadingManager.h"
#include "engine/canvas/Controls.h"
#include "engine/scene/Schema.h"
#include "menus/settings/ChoiceFocus.h"
#include "progression/localization/TextLocalization.h"
#include "progression/profile/UserProfilePersistence.h"

namespace velmora {

void LanguageView::Describe(engine::Schema<LanguageView>& p_schema) {
    p_schema.Field("toggles", &LanguageView::m_toggles).Required();
    p_schema.Field("back_button", &LanguageView::m_backButton).Required();
    p_schema.Field("back_to_title_button", &LanguageView::m_backToTitleButton).Required();
    p_schema.Method("OnButtonBack", &LanguageView::OnButtonBack);
}

void LanguageView::OnCreate() {
    for (const auto& entry : m_toggles) {
        // The code is captured by value, so the handler does not depend on the map entry. Reports
        // of a toggle going off are ignored.
        entry.second->onValueChanged.Add(this, [this, code = entry.first](bool p_on) {
            if (p_on) {
                SetLanguage(code);
            }
        });
    }
}

void LanguageView::OnEnable() {
    m_startingLanguage = TextLocalization::CurrentLanguage();
    auto current = m_toggles.find(m_startingLanguage);
    // A language without a toggle falls back to "en". If that has no toggle either, no choice is
    // shown.
    if (current == m_toggles.end()) {
        engine::LogError("Couldn't find language: {}", m_startingLanguage);
        current = m_toggles.find("en");
    }
    if (current != m_toggles.end()) {
        ShowChoice(*current->second);
    }
    // Cleared after ShowChoice, so the screen opens as unchanged even if showing the choice
    // reaches SetLanguage.
    m_languageChanged = false;
    ShowWayBack();
}

void LanguageView::SetLanguage(const std::string& p_code) {
    // Compared with the language at opening, not with the previous pick: open in "en", pick "fr"
    // and this is true; pick "en" again and it is false, which brings the plain back button back.
    m_languageChanged = p_code != m_startingLanguage;
    ShowWayBack();
    UserProfilePersistence::Instance().SetSelectedLanguage(p_code);
    TextLocalization::SelectLanguage(p_code);
}

void LanguageView::ShowWayBack() const {
    m_backButton->SetActive(!m_languageChanged);
    m_backToTitleButton->SetActive(m_languageChanged);
}

void LanguageView::OnButtonBack() const {
    if (m_languageChanged) {
        UserProfilePersistence::Instance().CommitProfile();
        LoadingManager::LoadScene(EProjectScene::Title);
    }
}

}  // namespace velmora
