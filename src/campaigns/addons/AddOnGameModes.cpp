#include "campaigns/addons/AddOnGameModes.h"

#include "core/flow/LoadingManager.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"

namespace velmora {

void AddOnGameMode::OnRaceQuit() {
    m_returnFlag = true;
    LoadingManager::LoadMainMenu();
}

LumbraeGameModeData::LumbraeGameModeData() : AddOnGameMode(GameModeType::Lumbrae, StaticData::ComingBackToLumbrae) {}

QuellinDLCGameModeData::QuellinDLCGameModeData()
    : AddOnGameMode(GameModeType::QuellinDLC, StaticData::ComingBackToQuellinDLC) {}

void SetupSceneAsLumbraeGameMode::OnCreate() {
    if (StaticData::SelectedGameMode() != GameModeType::Lumbrae) {
        StaticData::SetGameModeData(std::make_shared<LumbraeGameModeData>());
        StaticData::CarId = "lumbrae";
    }
}

void SetupSceneAsQuellinDLCGameMode::Describe(engine::Schema<SetupSceneAsQuellinDLCGameMode>& p_schema) {
    p_schema.Field("car_name", &SetupSceneAsQuellinDLCGameMode::m_carName).Required();
}

void SetupSceneAsQuellinDLCGameMode::OnCreate() {
    if (StaticData::SelectedGameMode() != GameModeType::QuellinDLC) {
        StaticData::SetGameModeData(std::make_shared<QuellinDLCGameModeData>());
        StaticData::CarId = m_carName;
    }
}

}  // namespace velmora
