/*
 * Switches its object on or off once, at creation, by the tick that belongs to the current mode.
 */
#include "race/modes/GameModeDependentComponent.h"

#include "engine/base/Enum.h"
#include "engine/scene/Schema.h"
#include "progression/modes/GameMode.h"

namespace velmora {

void GameModeDependentComponent::Describe(engine::Schema<GameModeDependentComponent>& p_schema) {
    p_schema.Field("world_tour", &GameModeDependentComponent::WorldTour);
    p_schema.Field("challenges", &GameModeDependentComponent::Challenges);
}

void GameModeDependentComponent::OnCreate() {
    const GameMode& mode = CurrentGameMode();
    // The world tour's answer comes first, so its tick decides if both are true. If neither is,
    // the object keeps its active state.
    if (mode.AdvancesTheWorldTour() || mode.RacesTheDailyChallenge()) {
        GetObject().SetActive(mode.AdvancesTheWorldTour() ? WorldTour : Challenges);
    } else {
        engine::LogError("[GameModeDependentComponent] '{}' has no setting for the mode {}.", GetObject().Path(),
                         engine::EnumName(mode.ModeType()));
    }
}

}  // namespace velmora
