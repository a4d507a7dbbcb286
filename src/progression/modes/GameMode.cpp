/*
 * Holds the world tour's answers for the GameMode methods that need other parts of the game, and
 * the registry that makes modes by type. Each mode registers a maker through GameModes::Register,
 * and Make looks it up and calls it.
 */
#include "progression/modes/GameMode.h"

#include <map>

#include "core/flow/LoadingManager.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "progression/items/GameItems.h"
#include "progression/items/PlayerItemContainer.h"
#include "progression/items/PlayerItems.h"
#include "progression/localization/TextLocalization.h"

namespace velmora {
namespace {

std::map<GameModeType, std::function<std::shared_ptr<GameMode>()>>& Makers() {
    // Created on first use, so a mode may register during static initialization, in whatever order
    // the source files are initialized.
    static std::map<GameModeType, std::function<std::shared_ptr<GameMode>()>> makers;
    return makers;
}

}  // namespace

void GameMode::OnRaceQuit() {
    LoadingManager::LoadScene(EProjectScene::Map, 0.0f, false);
}

void GameMode::OnResultsScreenNextButtonClick() {
    LoadingManager::LoadScene(EProjectScene::Map, 0.0f, true);
}

GameItemContainer& GameMode::Items() const {
    return GameItemContainer::WorldTourInstance();
}

std::shared_ptr<PlayerRace> GameMode::RecordToScore() const {
    const std::shared_ptr<Race>& race = StaticData::GetRace();
    return race ? PlayerItemContainer::Instance().GetPlayerItemByTypeId<PlayerRace>(race->ItemId) : nullptr;
}

std::string GameMode::SeriesName(const Race& p_race) const {
    // A challenge race's CupId is itself the text key. Other races use the name of their cup, or
    // the CupId when no such cup is found.
    if (p_race.IsChallengeRace) {
        return TextLocalization::Localize(p_race.CupId);
    }
    const auto cup = Items().GetGameItem<Cup>(p_race.CupId);
    return TextLocalization::Localize(cup ? cup->ItemName : p_race.CupId);
}

std::string GameMode::DrawTipKey(const std::function<int(int)>& p_drawUpTo, int p_tourTipCount) const {
    // A drawn 7 gives "tip_7".
    return fmt::format("tip_{}", p_drawUpTo(p_tourTipCount));
}

GameMode& CurrentGameMode() {
    // Dereferenced without a test, so a mode must have been set in StaticData before this is
    // called.
    return *StaticData::GameModeData();
}

namespace GameModes {

void Register(GameModeType p_type, std::function<std::shared_ptr<GameMode>()> p_make) {
    // A second registration of the same type replaces the first.
    Makers()[p_type] = std::move(p_make);
}

std::shared_ptr<GameMode> Make(GameModeType p_type) {
    const auto found = Makers().find(p_type);
    return found == Makers().end() ? nullptr : found->second();
}

}  // namespace GameModes

}  // namespace velmora
