/*
 * Fills a record in the initializer list from the current profile, the selected car and race, and
 * the clock. A missing car or race becomes "none", and the time is rounded down to a whole second.
 */
#include "progression/profile/PlayerActivity.h"

#include "engine/base/Enum.h"
#include "engine/base/Time.h"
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

}  // namespace velmora
