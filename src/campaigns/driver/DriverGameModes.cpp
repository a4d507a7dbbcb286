#include "campaigns/driver/DriverGameModes.h"

#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "progression/StaticData.h"

namespace velmora {

MarvekCareerGameModeData::MarvekCareerGameModeData()
    : AddOnGameMode(GameModeType::MarvekCareer, StaticData::ComingBackToMarvekCareer) {
    s_instance = this;
}

MarvekChampionshipGameModeData::MarvekChampionshipGameModeData()
    : AddOnGameMode(GameModeType::MarvekChampionship, StaticData::ComingBackToMarvekChampionship) {
    s_instance = this;
}

std::shared_ptr<MarvekChampionshipGameModeData> MarvekChampionshipGameModeData::Current() {
    auto mode = std::dynamic_pointer_cast<MarvekChampionshipGameModeData>(StaticData::GameModeData());
    if (!mode) {
        mode = std::make_shared<MarvekChampionshipGameModeData>();
        StaticData::SetGameModeData(mode);
    }
    return mode;
}

ChampionshipDifficulty MarvekChampionshipGameModeData::SelectedDifficulty() {
    const std::shared_ptr<MarvekChampionshipSaveData> saved = MarvekChampionshipSaveData::Current();
    if (m_selectedDifficulty == Difficulty::None && saved) {
        m_selectedDifficulty = saved->CurrentChampionshipDifficulty;
    }
    return m_selectedDifficulty;
}

}  // namespace velmora
