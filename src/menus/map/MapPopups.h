#pragma once

#include "engine/base/Callback.h"
#include "progression/profile/UserProfile.h"

namespace velmora {

class ScrollRectSnap;

/// The one-off dialogs that the map queues when it opens.
namespace MapPopups {

/// One for each bonus city that has opened since the last visit. Each first brings its cup's page into view.
void CheckBonusUnlockMessages(ScrollRectSnap& p_cups);

void CheckTutorialMessages();

/// The card that some races are followed by, unless it is cooling down.
void CheckCallToActionPopUpMessages();

/// Queues the hint with the text `p_key` and the title `p_key` + "_title". Its button marks the step as seen.
void QueueTutorial(std::string_view p_key, TutorialSteps p_step);

}  // namespace MapPopups
}  // namespace velmora
