#include "campaigns/driver/screens/Register.h"

#include "campaigns/driver/results/MarvekResultsPanels.h"
#include "campaigns/driver/screens/MarvekBackgroundColor.h"
#include "campaigns/driver/screens/MarvekCareerChapterSplashView.h"
#include "campaigns/driver/screens/MarvekCareerTrackSelectionView.h"
#include "campaigns/driver/screens/MarvekModeSelectionView.h"
#include "campaigns/driver/screens/MarvekSeasonSelectionView.h"
#include "campaigns/driver/screens/MarvekStrategySelectionView.h"
#include "campaigns/driver/screens/MarvekTrackPanelView.h"
#include "engine/scene/Registry.h"

namespace velmora {

void RegisterDriverScreens(engine::Registry& p_registry) {
    p_registry.Add<MarvekModeSelectionView, MarvekIntroPopupsView, MarvekTOVANPopupView>();
    p_registry.Add<MarvekSeasonSelectionView, MarvekCareerProgressView>();
    p_registry.Add<MarvekCareerTrackSelectionView, MarvekTrackPanelView, MarvekTrackButtonManager>();
    p_registry.Add<MarvekCareerChapterSplashView, MarvekCareerTimelineView>();
    p_registry.Add<MarvekStrategySelectionView, MarvekStrategyCardsCarModelController>();
    p_registry.Add<MarvekCareerResultsRewardsView, MarvekResultPositionTime, MarvekRankingScrollController>();
    p_registry.Add<MarvekBackgroundColor, MarvekBackgroundColorOnOldUI, MarvekSetImageByLanguage>();
}

}  // namespace velmora
