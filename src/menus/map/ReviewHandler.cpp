/*
 * Decides whether to ask the player for a rating, and carries out the answer. A web request comes
 * first, and only its success leads to the checks on the race and the stored preference. Yes
 * starts the store's review flow, No queues an apology, and both can end in NeverAskAgain, which
 * stops the question for good.
 */
#include "menus/map/ReviewHandler.h"

#include "core/util/CoroutineHelper.h"
#include "engine/platform/Preferences.h"
#include "progression/StaticData.h"
#include "progression/items/GameItems.h"
#include "progression/items/PlayerItemContainer.h"
#include "progression/localization/TextLocalization.h"
#include "services/platform/PlatformServices.h"
#include "services/web/OnlineSettings.h"
#include "services/web/WebRequest.h"
#include "ui/modals/ModalManager.h"

namespace velmora {
namespace {

/// 0 while the player may be asked. Stored preferences rely on this spelling.
constexpr std::string_view kRatingKey = "playerPrafsRatingKey";
constexpr std::string_view kRatingTitleKey = "rating_title";
constexpr std::string_view kRatingQuestionDescriptionKey = "rating_question_description";
constexpr std::string_view kRatingApologizeDescriptionKey = "rating_apologize_description";
constexpr std::string_view kRatingRaceId = "san_francisco_03";
constexpr int kWorstPosition = 19;  // whoever came last is in no mood

void NeverAskAgain() {
    engine::Preferences::SetInt(kRatingKey, 1);
}

/// After an error the question may come again.
engine::Routine RunReviewFlow() {
    IInAppReview& store = *PlatformServices::Instance().Review;
    const engine::Operation request = store.RequestReviewFlow();
    co_await request;
    // Leaves the preference at 0, so a later start of the map can ask again.
    if (request.HasFailed()) {
        co_return;
    }
    const engine::Operation review = store.LaunchReviewFlow();
    co_await review;
    if (!review.HasFailed()) {
        NeverAskAgain();
    }
}

void Apologize() {
    ModalManager::AddModal(TextLocalization::Localize(kRatingTitleKey),
                           TextLocalization::Localize(kRatingApologizeDescriptionKey), &NeverAskAgain,
                           ModalManager::RatePriority);
}

// Looks at the race held in StaticData and at the best position on record, not the latest result.
// Positions 1 to 19 pass; 0, 20 or a missing record do not.
bool HasJustFinishedRatingRace() {
    const std::shared_ptr<Race>& race = StaticData::GetRace();
    if (!race || race->ItemId != kRatingRaceId) {
        return false;
    }
    const auto record = PlayerItemContainer::Instance().GetPlayerItemByTypeId<PlayerRace>(race->ItemId);
    return record && record->BestPosition >= 1 && record->BestPosition <= kWorstPosition;
}

}  // namespace

void ReviewHandler::CheckForGameRatingMessageIfIsConnected() {
    const auto askIfConnected = [this](bool p_isConnected) {
        if (p_isConnected) {
            CheckForGameRatingMessage();
        }
    };
    // The answer arrives later through the callback, so this handler has to outlive the request.
    CoroutineHelper::FireCoroutine(CheckInternetConnection({this, askIfConnected}));
}

engine::Routine ReviewHandler::CheckInternetConnection(engine::Callback<bool> p_action) {
    const WebRequest probe = WebRequest::Get(OnlineSettings::Instance()->ConnectivityProbe.Url());
    co_await probe.Completion();
    p_action(probe.Response().Succeeded());
}

void ReviewHandler::CheckForGameRatingMessage() {
    if (!HasJustFinishedRatingRace()) {
        return;
    }
    // Writes the 0 on first use, so the read below does not depend on a default for a missing key.
    if (!engine::Preferences::Has(kRatingKey)) {
        engine::Preferences::SetInt(kRatingKey, 0);
    }
    if (engine::Preferences::GetInt(kRatingKey) == 0) {
        // RateTheGame is virtual, so Yes runs the platform's override; the base version does
        // nothing.
        const engine::Callback<> onYes{this, &ReviewHandler::RateTheGame};
        const engine::Callback<> onNo = &Apologize;
        ModalManager::AddModal(TextLocalization::Localize(kRatingTitleKey),
                               TextLocalization::Localize(kRatingQuestionDescriptionKey), onYes, onNo,
                               ModalManager::RatePriority);
    }
}

void ReviewHandlerAndroid::RateTheGame() {
    CoroutineHelper::FireCoroutine(RunReviewFlow());
}

// The handler is static because the request and the modal's buttons refer to it after this
// function has returned.
void AskForReview::TryToQueueReviewPopup() {
    // Every device that the game knows reports itself as Android.
    static ReviewHandlerAndroid handler;
    handler.CheckForGameRatingMessageIfIsConnected();
}

}  // namespace velmora
