#include "progression/profile/PlayerActivity.h"

#include "engine/base/Enum.h"
#include "progression/StaticData.h"
#include "progression/items/GameItems.h"
#include "progression/profile/UserProfilePersistence.h"

namespace velmora {

PlayerActivity::PlayerActivity(ActivityType p_type)
    : PlayerUniqueIdFromSave(UserProfilePersistence::Instance().GetUserProfile()->UniqueUserID()),
      Activity(engine::EnumName(p_type)),
      Id(NewGuid()),
      Car(StaticData::CarId.empty() ? "none" : StaticData::CarId),
      Race(StaticData::GetRace() ? StaticData::GetRace()->ItemId : "none"),
      UtcTimestamp(std::chrono::floor<std::chrono::seconds>(engine::WallClock::UtcNow()).time_since_epoch().count()) {}

void RacesBestTimeDebugger::OnStart() {
    for (const std::shared_ptr<PlayerChallengeRace>& race :
         UserProfilePersistence::Instance().ExtraData.ChallengeRaces) {
        engine::LogInfo("{} {}", race->RaceId, race->BestTime);
    }
}

}  // namespace velmora
