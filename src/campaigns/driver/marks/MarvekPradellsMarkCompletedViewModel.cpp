/*
 * Shows the texts queued in PradellsMarkController::LocalizationKeysToShow one after another. The
 * controller queues a key and activates this object; OnEnable then takes the first key, and the
 * animation calls move on to the next until the queue is empty and the object switches itself off.
 * A key stays queued while its text is on show, and the queue's size is handed to the animator at
 * each step.
 */
#include "campaigns/driver/marks/MarvekPradellsMarkCompletedViewModel.h"

#include "campaigns/driver/DriverGameModes.h"
#include "campaigns/driver/career/MarvekCareerSaveData.h"
#include "campaigns/driver/marks/PradellsMarkController.h"
#include "core/roots/GxApplication.h"
#include "core/sound/Sonvale.h"
#include "core/time/TimeManager.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "progression/localization/TextLocalization.h"
#include "progression/profile/UserProfilePersistence.h"
#include "race/GameManager.h"
#include "ui/screens/UIStateManager.h"

namespace velmora {

using PradellsMarks::PradellsMarkController;
using Banner = MarvekPradellsMarkCompletedViewModel;

void Banner::Describe(engine::Schema<Banner>& p_schema) {
    p_schema.Base<ViewController>();
    p_schema.Field("pradells_mark_text", &Banner::m_markText).Required();
    p_schema.Field("box_image", &Banner::m_boxImage).Required();
    p_schema.Field("bottom_box_image", &Banner::m_bottomBoxImage).Required();
    p_schema.Field("chapter_primary_colors", &Banner::m_chapterPrimaryColors).Required();
    p_schema.Field("chapter_secondary_colors", &Banner::m_chapterSecondaryColors).Required();
    p_schema.Method("PlayPradellsMarkSfx", &Banner::PlayPradellsMarkSfx);
    p_schema.Method("OnTextAnimationEnd", &Banner::OnTextAnimationEnd);
    p_schema.Method("OnOutAnimationEnd", &Banner::OnOutAnimationEnd);
}

// The search has to include inactive objects, because the banner is inactive whenever it has
// nothing to announce.
engine::Handle<Banner> Banner::Instance() {
    return engine::FindInScenes<Banner>(engine::Search::IncludeInactive);
}

void Banner::OnEnable() {
    // The mode is tested first, so outside a career race neither the queue nor the animator is
    // touched.
    if (PradellsMarkController::NotInMarvekGameMode() || !ShowNextMark()) {
        GetObject().SetActive(false);
        return;
    }
    const auto chapter = static_cast<std::size_t>(MarvekCareerGameModeData::Instance()->CurrentChapterIndex());
    // Both colour lists need an entry for each chapter index that can occur, since at() throws
    // beyond the end.
    m_boxImage->SetColor(m_chapterPrimaryColors.at(chapter));
    m_bottomBoxImage->SetColor(m_chapterSecondaryColors.at(chapter));
}

void Banner::Update() {
    if (TimeManager::isPaused()) {
        PublishWaitingCount();
        UIStateManager::DisableLayer(UILayers::Popup);
    }
}

bool Banner::ShowNextMark() {
    // Published before the test for an empty queue, so that the animator also learns of a count of
    // 0.
    PublishWaitingCount();
    if (PradellsMarkController::LocalizationKeysToShow.empty()) {
        return false;
    }
    // Copied, not removed: OnTextAnimationEnd needs the key to find its entry, and marks achieved
    // meanwhile may make the vector reallocate.
    m_currentLocalization = PradellsMarkController::LocalizationKeysToShow.front();
    // Capitals are made after the lookup, which needs the key as it was written.
    m_markText->SetText(engine::ToUpper(TextLocalization::Localize(m_currentLocalization)));
    return true;
}

void Banner::PublishWaitingCount() const {
    Get<engine::Animator>()->SetInteger("pradellsMarkCount",
                                        static_cast<int>(PradellsMarkController::LocalizationKeysToShow.size()));
}

void Banner::PlayPradellsMarkSfx() {
    if (!GxApplication::Instance()->Game()->HasGameFinished()) {
        const bool usesTheme =
            UserProfilePersistence::Instance().GetUserProfile()->MarvekCareerSaveData->IsVictoryThemeEnabled;
        Sonvale::Play(usesTheme ? "sfx_ui_get_pradell_mark_1st_pradell_theme" : "sfx_ui_get_pradell_mark_1st");
    }
}

void Banner::OnTextAnimationEnd() {
    std::vector<std::string>& waiting = PradellsMarkController::LocalizationKeysToShow;
    // Searched by key rather than taken from the front, so nothing is erased if the queue was
    // cleared meanwhile. With A and B waiting and A on show, A goes, the count falls from 2 to 1,
    // and B's text is set.
    if (const auto shown = std::ranges::find(waiting, m_currentLocalization); shown != waiting.end()) {
        waiting.erase(shown);
    }
    ShowNextMark();
}

void Banner::OnOutAnimationEnd() {
    // A mark may have been queued while the banner was on its way out; it is then shown instead of
    // being lost with the deactivation.
    if (!ShowNextMark()) {
        GetObject().SetActive(false);
    }
}

}  // namespace velmora
