/*
 * Decides which car models the rivals of a race may get. `OnStart` finds the player's model, fills
 * a shuffle bag with the other permitted models and takes out those already fixed for a rival.
 * `GetRandomModel` then deals from what is left.
 */
#include "race/rivals/CarModelManager.h"

#include "core/roots/GxApplication.h"
#include "progression/StaticData.h"
#include "progression/items/CarModel.h"
#include "progression/items/GameItemContainer.h"
#include "progression/modes/GameMode.h"
#include "race/ResourceMapper.h"
#include "road/spline/RaceDataManager.h"

namespace velmora {

namespace {

// An empty cup list admits the model everywhere. A filled one needs a race whose `CupId` is on it,
// so without a race such a model stays out.
bool MayBeRival(const CarModel& p_model, const CarModelDataList& p_list) {
    const std::vector<std::string>& cups = p_model.ShowAsEnemyOnlyInCups;
    const std::shared_ptr<Race>& race = StaticData::GetRace();
    const bool suitsCup = cups.empty() || (race && std::ranges::count(cups, race->CupId) > 0);
    return suitsCup && std::ranges::count(p_list.PlayerOnlyCars, p_model.Name) == 0;
}

}  // namespace

void CarModelManager::OnStart() {
    const ResourceMapper& resources = *ResourceMapper::Instance();
    const CarModelDataList& list = *resources.CarModelList();
    m_playerModel = GameItemContainer::Instance().GetGameItem<CarModel>(StaticData::CarId);
    // A `CarId` without a model falls back to the starting car. If that finds nothing either,
    // `GetPlayerModel` draws one from the bag and keeps it for later calls.
    if (!m_playerModel) {
        m_playerModel = list.GetModelForPrefab(resources.PlayerStartingCar());
    }
    for (const std::shared_ptr<CarModel>& model : list.CarModels) {
        if (MayBeRival(*model, list) && !(m_playerModel && *model == *m_playerModel)) {
            m_availableModels.Add(model);
        }
    }
    ReserveFixedRivalModels(list);
}

void CarModelManager::ReserveFixedRivalModels(const CarModelDataList& p_list) {
    const GameMode& mode = CurrentGameMode();
    // In the one-car campaigns everybody drives the player's model.
    const bool maySharePlayerModel = mode.RivalsMayShareThePlayerModel();
    for (SplineEnemyInfo& rival : GxApplication::Instance()->GetRaceDataManager()->Data()->EnemyInfos) {
        const bool hasPlayerModel = m_playerModel && rival.CustomModel == m_playerModel->ModelPrefab();
        // Resetting the model leaves the choice to whoever builds the rival, which then takes a
        // pilot's car or a random one.
        if (!mode.RivalsKeepTheirModels() || (hasPlayerModel && !maySharePlayerModel)) {
            rival.CustomModel.Reset();
        } else if (const std::shared_ptr<CarModel> model = p_list.GetModelForPrefab(rival.CustomModel)) {
            // Taken out so that the random deal does not repeat a car fixed for a rival.
            m_availableModels.Remove(model);
        }
    }
}

std::shared_ptr<CarModel> CarModelManager::GetPlayerModel() {
    if (!m_playerModel) {
        m_playerModel = GetRandomModel();
    }
    return m_playerModel;
}

std::string CarModelManager::PlayerCarId() {
    return GetPlayerModel()->Name;
}

std::shared_ptr<CarModel> CarModelManager::GetRandomModel() {
    if (m_availableModels.Count() == 0) {
        engine::LogWarning("[CarModelManager] No car model is left for the rivals; they get the first one listed.");
        m_availableModels.Add(ResourceMapper::Instance()->CarModelList()->CarModels.at(0));
    }
    return m_availableModels.Next();
}

}  // namespace velmora
