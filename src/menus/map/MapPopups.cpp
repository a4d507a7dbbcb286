/*
 * Queues the map's dialogs for newly opened bonus cities, for tutorial hints and for the card that
 * follows certain races. Each check reads the player's state and hands the texts, a callback and a
 * priority to the modal manager. Bonus and tutorial dialogs are marked as seen in their button's
 * callback, so one that was queued but not answered still counts as unseen at the next check. The
 * call to action instead starts its cooldown as soon as it is checked.
 */
#include "menus/map/MapPopups.h"

#include "core/flow/LoadingManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Routine.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "progression/items/PlayerItemContainer.h"
#include "progression/localization/TextLocalization.h"
#include "progression/profile/UserProfilePersistence.h"
#include "progression/rules/PlayerItemUtils.h"
#include "services/popups/CallToActionHandler.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/UINavContextManager.h"
#include "ui/widgets/ScrollRectSnap.h"

namespace velmora::MapPopups {
namespace {

constexpr float kBonusSnapSeconds = 1.0f;

bool IsUnseen(TutorialSteps p_step) {
    return !UserProfilePersistence::Instance().HasSeenTutorialStep(p_step);
}

/// The record is looked up when the button is pressed: a load may have replaced the profile since the dialog was
/// queued.
void MarkBonusSeen(const std::string& p_cityId) {
    // If the current profile has no record of the city, nothing is marked or saved.
    if (const auto record = PlayerItemContainer::Instance().GetPlayerItemByTypeId<PlayerCity>(p_cityId)) {
        record->IsBonusAndSeenPopup = true;
        UserProfilePersistence::Instance().SaveCurrent();
    }
}

void QueueBonusUnlock(const City& p_city, ScrollRectSnap& p_cups) {
    // Both callbacks run after this function has returned, so they copy the ids they need. The
    // carousel is held by reference.
    const auto showCup = [&p_cups, cupId = p_city.CupId] {
        p_cups.SnapTo(p_cups.GetSnapTargetIndex(cupId));
        // The acknowledgement follows one second after the scroll starts, which leaves the cup's
        // page time to come into view.
        engine::CallLater(kBonusSnapSeconds, {&p_cups, [] { ModalManager::Acknowledge(); }});
    };
    // The suffix runs from the first underscore on, so an id "city_oslo" gives
    // "bonus_unlocked_oslo". The id must contain an underscore: without one, find returns npos and
    // substr throws.
    const std::string textKey = "bonus_unlocked" + p_city.ItemId.substr(p_city.ItemId.find('_'));
    ModalManager::AddModal(TextLocalization::Localize("bonus_unlocked"), TextLocalization::Localize(textKey),
                           [cityId = p_city.ItemId] { MarkBonusSeen(cityId); }, ModalManager::NormalPriority,
                           {&p_cups, showCup});
}

const Popup* PopupAfterSelectedRace() {
    const auto handler = CallToActionHandler::Instance();
    if (!handler || !StaticData::GetRace()) {
        return nullptr;
    }
    // The first entry for the race decides; later entries with the same race id are ignored.
    const auto entry = std::ranges::find(handler->RacesWithPopupAfter, StaticData::GetRace()->ItemId,
                                         &CallToActionHandler::RaceWithPopupAfter::RaceId);
    return entry == handler->RacesWithPopupAfter.end() ? nullptr : CallToActionHandler::GetPopup(entry->PopupId);
}

void FollowCallToAction(DoAction p_action) {
    UINavContextManager::Instance()->RevertContext();
    // StaticData carries the destination across the load, so both fields are set before it starts.
    // Every action other than WeeklyChallenges leads to the campaign selection.
    StaticData::ComingBackFromPopup = true;
    StaticData::PopupRedirect = p_action == DoAction::WeeklyChallenges ? "WEEKLY_CHALLENGES" : "CAMPAIGN_SELECTION";
    LoadingManager::LoadMainMenu();
}

}  // namespace

void CheckBonusUnlockMessages(ScrollRectSnap& p_cups) {
    for (const auto& record : PlayerItemContainer::Instance().GetPlayerItemsByType<PlayerCity>()) {
        const auto city = GameItemContainer::Instance().GetCityById(record->BaseGameItemId);
        // Records whose city is no longer in the game data are skipped.
        if (city && city->IsBonus && !record->IsBonusAndSeenPopup) {
            QueueBonusUnlock(*city, p_cups);
        }
    }
}

void QueueTutorial(std::string_view p_key, TutorialSteps p_step) {
    const auto markSeen = [p_step] {
        // None marks nothing, which suits a hint that is only the first part of a longer message.
        if (p_step != TutorialSteps::None) {
            UserProfilePersistence::Instance().SetSeenTutorialStep(p_step);
        }
    };
    ModalManager::AddModal(TextLocalization::Localize(std::string(p_key) + "_title"), TextLocalization::Localize(p_key),
                           markSeen, ModalManager::TutorialPriority);
}

void CheckTutorialMessages() {
    if (IsUnseen(TutorialSteps::FinishedTutorialRace)) {
        QueueTutorial("tutorialpopup_finished_tutorial_race", TutorialSteps::FinishedTutorialRace);
    }
    if (IsUnseen(TutorialSteps::FirstBonusCity) && PlayerItemUtils::HasAtLeastOneBonusCity()) {
        // The two hints form one message. Only the second marks the step, so a player who leaves
        // after the first gets both again.
        QueueTutorial("tutorialpopup_unlocked_bonus", TutorialSteps::None);
        QueueTutorial("tutorialpopup_bonus_purpose", TutorialSteps::FirstBonusCity);
    }
    if (IsUnseen(TutorialSteps::FirstGoldCity) && PlayerItemUtils::HasAtLeastOneGoldenCity()) {
        QueueTutorial("tutorialpopup_gold_city", TutorialSteps::FirstGoldCity);
    }
}

void CheckCallToActionPopUpMessages() {
    const Popup* popup = PopupAfterSelectedRace();
    if (!popup) {
        return;
    }
    if (engine::Preferences::Has(popup->Id)) {
        engine::LogInfo("Minimum time to show next popup: {}", engine::Preferences::GetInt(popup->Id));
    }
    // This must be settled before the cooldown is started on the next line, or the popup would be
    // held back by its own new cooldown.
    const bool mayShow = popup->Status && popup->PopupWithAllInputsValid() && !popup->IsCoolingDown();
    popup->StartCooldown();  // even without a showing, so that replaying the race does not bring it back sooner
    if (mayShow) {
        ModalManager::AddCallToActionModal(
            popup->GetTitleLocalized(), popup->GetTextLocalized(), popup->GetButtonTextLocalized(),
            [action = popup->Action] { FollowCallToAction(action); }, nullptr, ModalManager::CallToActionPriority,
            nullptr, popup->GetPopupImage());
    }
}

}  // namespace velmora::MapPopups
