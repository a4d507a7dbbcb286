#include "race/modes/GameModeDependentComponent.h"

#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "race/modes/GameMode.h"

namespace velmora {

void GameModeDependentComponent::Describe(engine::Schema<GameModeDependentComponent>& p_schema) {
    p_schema.Field("world_tour", &GameModeDependentComponent::WorldTour);
    p_schema.Field("challenges", &GameModeDependentComponent::Challenges);
}

void GameModeDependentComponent::OnCreate() {
    const GameModeType mode = StaticData::SelectedGameMode();
    if (mode == GameModeType::WorldTour || mode == GameModeType::Challenge) {
        GetObject().SetActive(mode == GameModeType::WorldTour ? WorldTour : Challenges);
    } else {
        engine::LogError("[GameModeDependentComponent] '{}' has no setting for the mode {}.", GetObject().Path(),
                         engine::EnumName(mode));
    }
}

}  // namespace velmora
