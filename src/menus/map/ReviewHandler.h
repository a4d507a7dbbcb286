#pragma once

#include "engine/scene/Routine.h"

namespace velmora {

/// Asks the player, back on the map after the first city's last race, whether they like the game.
class ReviewHandler : public engine::Tracked {
public:
    /// The question joins the modal queue later, and only if the game proves to be online.
    void CheckForGameRatingMessageIfIsConnected();

protected:
    /// What agreeing leads to, on a platform that has a store.
    virtual void RateTheGame() {}

private:
    static engine::Routine CheckInternetConnection(engine::Callback<bool> p_action);

    void CheckForGameRatingMessage();
};

/// Leads to the store's own rating dialog.
class ReviewHandlerAndroid : public ReviewHandler {
private:
    void RateTheGame() override;
};

namespace AskForReview {

/// For each start of the map.
void TryToQueueReviewPopup();

}  // namespace AskForReview
}  // namespace velmora
