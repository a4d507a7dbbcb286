/*
 * Colours the campaign's backgrounds by the mode in play and picks the logo by language.
 * BgColorOfCurrentMode turns the career's chapter or the championship's difficulty into a state,
 * and ColorOf looks that state up in a component's own colour list. The camera version fades to
 * the colour and can be told of a new state through its shared instance, while the canvas version
 * sets it once on enabling. Both go back to the list's last colour when disabled.
 */
#include "campaigns/driver/screens/MarvekBackgroundColor.h"

#include "campaigns/driver/DriverGameModes.h"
#include "engine/canvas/Graphic.h"
#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "progression/localization/TextLocalization.h"
#include "progression/modes/GameMode.h"

namespace velmora {

namespace {

// The ninth entry, used for None and for any value outside 1 to 8.
constexpr int kOtherColorIndex = 8;
// One below the easy state, because difficulties count from 1: 5 + 1 gives ChampionshipEasy and 5
// + 3 gives ChampionshipHard.
constexpr int kFirstChampionshipColor = static_cast<int>(BgColor::ChampionshipEasy) - 1;

}  // namespace

engine::Color ColorOf(const std::vector<engine::Color>& p_colors, BgColor p_state) {
    const int value = static_cast<int>(p_state);
    // States count from 1 and the list from 0, so Chapter1 reads entry 0 and ChampionshipHard
    // entry 7. A list too short for the entry gives black instead of throwing.
    const int index = value >= 1 && value <= 8 ? value - 1 : kOtherColorIndex;
    return index < std::ssize(p_colors) ? p_colors.at(static_cast<std::size_t>(index)) : engine::kBlack;
}

BgColor BgColorOfCurrentMode() {
    switch (StaticData::SelectedGameMode()) {
        case GameModeType::MarvekCareer:
            if (const auto career = MarvekCareerGameModeData::Instance()) {
                // Chapter index 0 becomes Chapter1, since None takes the value 0.
                return static_cast<BgColor>(career->CurrentChapterIndex() + 1);
            }
            return BgColor::None;
        case GameModeType::MarvekChampionship:
            if (const auto championship = MarvekChampionshipGameModeData::Instance()) {
                const int difficulty = static_cast<int>(championship->SelectedDifficulty());
                return difficulty >= 1 && difficulty <= 3 ? static_cast<BgColor>(kFirstChampionshipColor + difficulty)
                                                          : BgColor::None;
            }
            return BgColor::None;
        default:
            return BgColor::None;
    }
}

void MarvekBackgroundColor::Describe(engine::Schema<MarvekBackgroundColor>& p_schema) {
    p_schema.Field("color_list", &MarvekBackgroundColor::m_colorList).Required();
    p_schema.Field("bg", &MarvekBackgroundColor::m_bg).Required();
    p_schema.Method("UpdateColor", &MarvekBackgroundColor::UpdateColor);
}

void MarvekBackgroundColor::UpdateColorOfInstance(BgColor p_state) {
    if (s_instance) {
        s_instance->UpdateColor(p_state);
    }
}

void MarvekBackgroundColor::OnEnable() {
    // The fade starts from whatever the camera shows, so the neutral colour is put there first and
    // each showing fades in from it.
    m_bg->Background = ColorOf(m_colorList, BgColor::None);
    UpdateColor(BgColorOfCurrentMode());
}

void MarvekBackgroundColor::OnDisable() {
    // The tween writes to the camera on its own, so it has to end before the neutral colour is
    // set, or it could paint over it.
    m_tween.Stop();
    if (m_bg) {
        m_bg->Background = ColorOf(m_colorList, BgColor::None);
    }
}

void MarvekBackgroundColor::UpdateColor(BgColor p_state) {
    // An update for a disabled component is dropped and not kept for later; OnEnable works out the
    // colour afresh.
    if (!IsActiveAndEnabled()) {
        return;
    }
    // Only one fade may write to the camera at a time. The new one starts from the present colour,
    // so a fade cut short goes on from where it was without a jump.
    m_tween.Stop();
    m_tween = engine::TweenValue(*this, m_bg->Background, ColorOf(m_colorList, p_state), kTweenSeconds,
                                 [this](engine::Color p_color) { m_bg->Background = p_color; });
}

void MarvekBackgroundColorOnOldUI::Describe(engine::Schema<MarvekBackgroundColorOnOldUI>& p_schema) {
    p_schema.Field("color_list", &MarvekBackgroundColorOnOldUI::m_colorList).Required();
    p_schema.Field("bg", &MarvekBackgroundColorOnOldUI::m_bg).Required();
}

void MarvekBackgroundColorOnOldUI::OnEnable() {
    m_bg->SetColor(ColorOf(m_colorList, BgColorOfCurrentMode()));
}

void MarvekBackgroundColorOnOldUI::OnDisable() {
    if (m_bg) {
        m_bg->SetColor(ColorOf(m_colorList, BgColor::None));
    }
}

void MarvekSetImageByLanguage::Describe(engine::Schema<MarvekSetImageByLanguage>& p_schema) {
    p_schema.Field("logo_en", &MarvekSetImageByLanguage::m_logoEn).Required();
    p_schema.Field("logo_pt", &MarvekSetImageByLanguage::m_logoPt).Required();
}

void MarvekSetImageByLanguage::OnEnable() {
    // The language is read only on enabling, so a change made while the logo is shown appears the
    // next time it is enabled.
    const bool isPortuguese = TextLocalization::CurrentLanguage() == "pt";
    m_logoPt->SetActive(isPortuguese);
    m_logoEn->SetActive(!isPortuguese);
}

}  // namespace velmora
