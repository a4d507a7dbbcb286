/*
 * Adds the campaign's screen components to the engine's registry and offers the campaign to the
 * selection menu. The offer carries two lambdas that capture nothing, so saved progress and global
 * state are read or changed when they are called, not at registration. Entering sets up camera,
 * music and coin type first and changes the UI state last.
 */
#include "campaigns/driver/screens/Register.h"

#include "audio/AudioManager.h"
#include "campaigns/driver/career/MarvekCareerSaveData.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "campaigns/driver/results/MarvekResultsPanels.h"
#include "campaigns/driver/screens/MarvekBackgroundColor.h"
#include "campaigns/driver/screens/MarvekCareerChapterSplashView.h"
#include "campaigns/driver/screens/MarvekCareerTrackSelectionView.h"
#include "campaigns/driver/screens/MarvekModeSelectionView.h"
#include "campaigns/driver/screens/MarvekSeasonSelectionView.h"
#include "campaigns/driver/screens/MarvekStrategySelectionView.h"
#include "campaigns/driver/screens/MarvekTrackPanelView.h"
#include "engine/scene/Registry.h"
#include "menus/main_menu/CampaignSelectionView.h"
#include "progression/profile/UserProfilePersistence.h"
#include "ui/screens/UIStateManager.h"

namespace velmora {

void RegisterDriverScreens(engine::Registry& p_registry) {
    p_registry.Add<MarvekModeSelectionView, MarvekIntroPopupsView, MarvekTOVANPopupView>();
    p_registry.Add<MarvekSeasonSelectionView, MarvekCareerProgressView>();
    p_registry.Add<MarvekCareerTrackSelectionView, MarvekTrackPanelView, MarvekTrackButtonManager>();
    p_registry.Add<MarvekCareerChapterSplashView, MarvekCareerTimelineView>();
    p_registry.Add<MarvekStrategySelectionView, MarvekStrategyCardsCarModelController>();
    p_registry.Add<MarvekCareerResultsRewardsView, MarvekResultPositionTime, MarvekRankingScrollController>();
    p_registry.Add<MarvekBackgroundColor, MarvekBackgroundColorOnOldUI, MarvekSetImageByLanguage>();

    // The campaign opens on the choice of the career or a championship, to its own music and without the retro mode.
    CampaignSelectionView::Offer(
        DLCTypeEnum::Glintmoor,
        {.HasPlayedFirstRace =
             [] {
                 // Progress in either mode counts. A career race already driven settles it, and
                 // the championship data is then not read; otherwise the user profile and its
                 // championship data must exist by the time this is called, since both are
                 // dereferenced.
                 return MarvekCareerSaveData::HasPlayedFirstRace() ||
                        UserProfilePersistence::Instance().GetUserProfile()->MarvekChampionshipSaveData->HasPlayed;
             },
         .Enter =
             [] {
                 UserProfilePersistence::Instance().SetPixelCameraEnabled(false);
                 // Without an audio manager the music is skipped and entering goes on.
                 if (const engine::Handle<AudioManager> audio = AudioManager::Instance()) {
                     audio->PlayMarvekMusic();
                 }
                 // Set ahead of the state change, so that whatever ChangeState runs at once
                 // already finds this campaign's coin type.
                 StaticData::CoinType = CoinTypeEnum::Boost;
                 UIStateManager::ChangeState(UIStates::MarvekModeSelection);
             }});
}

}  // namespace velmora
