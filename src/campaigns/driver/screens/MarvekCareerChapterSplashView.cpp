/*
 * Runs the two story screens of a chapter, the splash with its sounds and the timeline after it.
 * The splash silences everything and starts its own sounds, and Next takes it to the preview state
 * of the same story. From there the timeline goes on to the chapter's end if that is due, or else
 * back to the track selection with the campaign music. Both find their story through ShownSplash,
 * which depends on the state that is on top at that moment.
 */
#include "campaigns/driver/screens/MarvekCareerChapterSplashView.h"

#include <array>

#include "audio/AudioManager.h"
#include "campaigns/driver/DriverGameModes.h"
#include "campaigns/driver/screens/CareerScreens.h"
#include "core/sound/Sonvale.h"
#include "engine/scene/Schema.h"
#include "ui/screens/UIStateManager.h"
#include "ui/screens/UIStates.h"

namespace velmora {

namespace {

constexpr std::array<std::string_view, 5> kSfxIds = {
    "sfx_ui_endofchapter_1rainmaster", "sfx_ui_endofchapter_2grandslam", "sfx_ui_endofchapter_3champion",
    "sfx_ui_endofchapter_4tightdispute", "sfx_ui_endofchapter_5winninghome"};
// An index from 0, one past the last chapter's own index of 4, so SplashState turns it into the
// name ending in 6.
constexpr int kSecondStoryOfLastChapter = 5;

/// The last chapter has two stories, and its second is known by its state.
int ShownSplash(std::string_view p_secondStoryState) {
    return UIStateManager::GetTopActiveState() == p_secondStoryState ? kSecondStoryOfLastChapter
                                                                     : CareerScreens::Career().CurrentChapterIndex();
}

}  // namespace

void MarvekCareerChapterSplashView::Describe(engine::Schema<MarvekCareerChapterSplashView>& p_schema) {
    p_schema.Base<ViewController>();
}

void MarvekCareerChapterSplashView::OnEnable() {
    ViewController::OnEnable();
    if (const engine::Handle<AudioManager> audio = AudioManager::Instance()) {
        audio->ForceStopMusic();
    }
    // Has to come before the two Play calls below, since it would silence them as well.
    CareerScreens::ReturnAllSounds();
    // Taken from the chapter and not from the story shown, so both stories of the last chapter
    // play the fifth sound.
    const int chapter =
        std::clamp(CareerScreens::Career().CurrentChapterIndex(), 0, static_cast<int>(kSfxIds.size()) - 1);
    s_currentSfxId = kSfxIds.at(static_cast<std::size_t>(chapter));
    Sonvale::Play(s_currentSfxId, true);
    Sonvale::Play("sfx_ui_endchapter_pradell_sting", true);
}

void MarvekCareerChapterSplashView::OnNextButtonClick() {
    if (!TakesInput()) {
        return;
    }
    // Stops the chapter's sound by the name that OnEnable stored; the sting is not stopped here.
    CareerScreens::StopSound(s_currentSfxId);
    UIStateManager::ChangeState(CareerScreens::SplashPreviewState(ShownSplash(UIStates::MarvekSplash6)));
}

void MarvekCareerChapterSplashView::OnBackButtonClick() {
    CareerScreens::ReturnAllSounds();
    CareerScreens::PlayCampaignMusic();
    UIStateManager::ChangeState(UIStates::MarvekCareerTrackSelection);
}

void MarvekCareerTimelineView::Describe(engine::Schema<MarvekCareerTimelineView>& p_schema) {
    p_schema.Base<ViewController>();
}

void MarvekCareerTimelineView::OnNextButtonClick() {
    if (!TakesInput()) {
        return;
    }
    CareerScreens::ReturnAllSounds();
    // Checked after the sounds are silenced and before the music starts, so the way to the
    // chapter's end does not start the campaign music here.
    if (CareerScreens::IsChapterEndDue()) {
        CareerScreens::StartChapterEnd();
        return;
    }
    CareerScreens::PlayCampaignMusic();
    UIStateManager::ChangeState(UIStates::MarvekCareerTrackSelection);
}

void MarvekCareerTimelineView::OnBackButtonClick() {
    UIStateManager::ChangeState(CareerScreens::SplashState(ShownSplash(UIStates::MarvekSplashCareer6)));
}

}  // namespace velmora
