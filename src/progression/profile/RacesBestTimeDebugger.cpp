/*
 * Writes one line for each race in the shared `ExtraData`, its id before its time; an empty list
 * logs nothing.
 */
#include "progression/profile/RacesBestTimeDebugger.h"

#include "engine/base/Log.h"
#include "progression/profile/UserProfilePersistence.h"

namespace velmora {

void RacesBestTimeDebugger::OnStart() {
    for (const std::shared_ptr<PlayerChallengeRace>& race :
         UserProfilePersistence::Instance().ExtraData.ChallengeRaces) {
        engine::LogInfo("{} {}", race->RaceId, race->BestTime);
    }
}

}  // namespace velmora
