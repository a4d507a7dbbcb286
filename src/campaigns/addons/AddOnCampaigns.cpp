/*
 * Gives the campaign chooser an entry for the seasonal campaign and one for each of the car pack's
 * three cups. An entry has two callbacks: one tells from the profile whether a first race was
 * played, the other sets the game mode and changes to the track selection. Both fetch the profile
 * or build the mode when they run, not when they are offered.
 */
#include <memory>

#include "campaigns/Register.h"
#include "campaigns/addons/AddOnGameModes.h"
#include "campaigns/addons/DLCCampaignSaveData.h"
#include "menus/main_menu/CampaignSelectionView.h"
#include "progression/StaticData.h"
#include "progression/profile/UserProfilePersistence.h"
#include "ui/screens/UIStateManager.h"

namespace velmora {

namespace {

UserProfile& Profile() {
    return *UserProfilePersistence::Instance().GetUserProfile();
}

}  // namespace

void OfferAddOnCampaigns() {
    CampaignSelectionView::Offer(DLCTypeEnum::Lumbrae,
                                 {.HasPlayedFirstRace = [] { return Profile().LumbraeSaveData->HasPlayedFirstRace(); },
                                  .Enter =
                                      [] {
                                          StaticData::SetGameModeData(std::make_shared<LumbraeGameModeData>());
                                          UIStateManager::ChangeState(UIStates::LumbraeTrackSelection);
                                      }});
    // The car pack is three campaigns in the chooser, one for each cup, which share their screens.
    for (const DLCTypeEnum cup : {DLCTypeEnum::Pendrix, DLCTypeEnum::OstrelDLC, DLCTypeEnum::BriscaDLC}) {
        // `cup` is captured by value, since the callbacks outlive the loop.
        CampaignSelectionView::Offer(
            cup, {.HasPlayedFirstRace =
                      [cup] { return Profile().QuellinDLCSaveData->HasPlayedFirstRace(DLCsUsefulData::GetCupId(cup)); },
                  .Enter =
                      [cup] {
                          StaticData::SetGameModeData(std::make_shared<QuellinDLCGameModeData>());
                          // Set before the state changes, because the track selection picks its
                          // cup by this id when it opens.
                          StaticData::QuellinDLCCupSelected = DLCsUsefulData::GetCupId(cup);
                          UIStateManager::ChangeState(UIStates::QuellinDLCTrackSelection);
                      }});
    }
}

}  // namespace velmora
