/*
 * Sets and reads the race, game mode and weekly challenge that screens pass to one another,
 * logging each change. The values are static, so they last until they are replaced. A separate
 * lookup gives the first cup of an add-on campaign.
 */
#include "progression/StaticData.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/scene/TypeInfo.h"
#include "progression/items/GameItems.h"
#include "progression/modes/GameMode.h"

namespace velmora {

void StaticData::SetRace(std::shared_ptr<Race> p_race) {
    // Logged before the move, which leaves p_race empty; afterwards the text would read "NULL" for
    // every race.
    Log("Setting Race to load to: " + (p_race ? p_race->ItemId : "NULL"));
    s_race = std::move(p_race);
}

bool StaticData::MirrorMode() {
    // With no race set, the answer is false.
    return s_race && s_race->IsRaceMirrored;
}

const std::shared_ptr<GameMode>& StaticData::GameModeData() {
    // Created on first use and then kept. Setting a null mode is allowed: the next call here makes
    // a new world tour.
    if (!s_gameMode) {
        s_gameMode = std::make_shared<WorldTourGameMode>();
    }
    return s_gameMode;
}

void StaticData::SetGameModeData(std::shared_ptr<GameMode> p_mode) {
    const GameMode* mode = p_mode.get();
    // The name is that of the mode's actual class, not of the GameMode base.
    Log("Setting GameMode to: " + (mode ? engine::ShortTypeName(typeid(*mode)) : "NULL"));
    s_gameMode = std::move(p_mode);
}

GameModeType StaticData::SelectedGameMode() {
    return GameModeData()->ModeType();
}

void StaticData::SetSelectedWeeklyChallenge(int p_challenge) {
    Log(fmt::format("Setting WeeklyChallenge to: {}", p_challenge));
    s_selectedWeeklyChallenge = p_challenge;
}

void StaticData::Log(std::string_view p_text) {
    engine::LogInfo("[StaticData] {}", p_text);
}

std::string DLCsUsefulData::GetCupId(DLCTypeEnum p_type) {
    switch (p_type) {
        case DLCTypeEnum::Lumbrae:
            return "01_lumbrae_city";
        case DLCTypeEnum::Pendrix:
            return "01_halvane_cup";
        case DLCTypeEnum::Glintmoor:
            return "99_marvek_story";
        case DLCTypeEnum::OstrelDLC:
            return "02_ostrel_cup";
        case DLCTypeEnum::BriscaDLC:
            return "03_brisca_cup";
        // Also catches a campaign without a case, so a new enum value needs its own line above.
        default:
            throw std::invalid_argument("DLCsUsefulData::GetCupId needs an add-on campaign");
    }
}

}  // namespace velmora
