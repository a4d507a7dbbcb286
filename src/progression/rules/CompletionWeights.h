#pragma once

namespace velmora {

/// The weights of the tour's completion figure. The race's tuning carries them, so that the scenes set them with the
/// rest of it.
struct TourCompletionWeights {
    float CCGoldThrophiesWeight = 0.6f;
    float CCProScoreWeight = 0.2f;
    float CCCarsUnlockedWeight = 0.1f;
    float CCUpgradesWeight = 0.1f;
};

}  // namespace velmora
