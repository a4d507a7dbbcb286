#include "progression/items/GameItemContainer.h"

#include <limits>
#include <tuple>

#include "engine/scene/Schema.h"
#include "progression/Lists.h"
#include "progression/StaticData.h"
#include "progression/items/CarModel.h"
#include "race/modes/GameMode.h"
#include "race/stats/UpgradeType.h"
#include "road/tracks/TrackSummary.h"

namespace velmora {

namespace {

constexpr float kMetresPerCurveUnit = 10.0f;

template <class T>
void ReadIfGiven(const engine::Node& p_node, T& p_value) {
    if (p_node) {
        engine::ReadValue(p_node, p_value);
    }
}

void Identify(GameItem& p_item, const engine::Node& p_id, std::string_view p_namePrefix) {
    p_item.ItemId = p_id.AsString();
    p_item.ItemName = std::string(p_namePrefix) + p_item.ItemId;
    p_item.Source = p_id.Where();
}

void DeriveFromTrack(Race& p_race) {
    if (!HasTrack(p_race.ItemId)) {
        return;
    }
    const TrackSummary& track = DescribeTrack(p_race.ItemId);
    p_race.NumberOfLaps = track.NumberOfLaps;
    p_race.NumberOfCoins = track.NumberOfCoins;
    p_race.RaceDistance = track.Length * kMetresPerCurveUnit;
    for (const engine::Vec2& point : track.Outline) {
        p_race.MinimapPoints.emplace_back(point, 0.0f);
    }
    p_race.DayTexture = track.DayTexture;
    p_race.NightTexture = track.NightTexture;
    p_race.AlphaTexture = track.AlphaTexture;
    p_race.Animation = p_race.AuthoredAnimation = track.Animation;
}

/// A race is its id alone, or a map that departs from its city's defaults.
Race ReadRace(const engine::Node& p_entry, const City& p_city, int p_cityTokenPrize) {
    Race race;
    Identify(race, p_entry.IsMap() ? p_entry.Require("id") : p_entry, "race_");
    race.CityId = p_city.ItemId;
    race.CupId = p_city.CupId;
    race.TokenPrize = p_cityTokenPrize;
    if (p_entry.IsMap()) {
        p_entry.AllowKeys({"id", "token_prize", "is_race_mirrored", "uses_formula1_grid"});
        ReadIfGiven(p_entry["token_prize"], race.TokenPrize);
        ReadIfGiven(p_entry["is_race_mirrored"], race.IsRaceMirrored);
        ReadIfGiven(p_entry["uses_formula1_grid"], race.UsesFormula1Grid);
    }
    DeriveFromTrack(race);
    return race;
}

/// A failed load is tried again at the next request.
GameItemContainer& LoadOnce(std::shared_ptr<GameItemContainer>& p_cache, std::string_view p_name) {
    static GameItemContainer empty;
    if (!p_cache) {
        p_cache = GameItemContainer::GetLoadedGameItemContainerFromResources(p_name);
    }
    return p_cache ? *p_cache : empty;
}

}  // namespace

void CupContent::Describe(engine::Schema<CupContent>& p_schema) {
    p_schema.Field("id", &CupContent::m_id).Required();
    p_schema.Field("token_cost", &CupContent::m_tokenCost);
    p_schema.Field("prize_car", &CupContent::m_prizeCar);
    p_schema.Field("cities", &CupContent::m_cities).Required();
}

void CupContent::OnLoaded(const engine::Node& /*p_source*/) {
    Identify(Header, m_id, "cup_");
    Header.TokenCost = m_tokenCost;
    Header.PrizeCar = m_prizeCar;
    for (const engine::Node& city : m_cities.Items()) {
        ReadCity(city);
    }
}

void CupContent::ReadCity(const engine::Node& p_city) {
    p_city.AllowKeys({"id", "token_cost", "token_prize", "is_bonus", "is_special", "prize_car", "races"});
    City& city = Cities.emplace_back();
    Identify(city, p_city.Require("id"), "city_");
    city.CupId = Header.ItemId;
    city.TokenCost = Header.TokenCost;
    ReadIfGiven(p_city["token_cost"], city.TokenCost);
    ReadIfGiven(p_city["is_bonus"], city.IsBonus);
    ReadIfGiven(p_city["is_special"], city.IsSpecial);
    ReadIfGiven(p_city["prize_car"], city.PrizeCar);
    Header.AddCity(city.ItemId);

    int tokenPrize = 0;
    ReadIfGiven(p_city["token_prize"], tokenPrize);
    for (const engine::Node& entry : p_city["races"].Items()) {
        city.AddRace(Races.emplace_back(ReadRace(entry, city, tokenPrize)).ItemId);
    }
}

void UpgradeList::Describe(engine::Schema<UpgradeList>& p_schema) {
    p_schema.Field("upgrades", &UpgradeList::m_upgrades).Required();
}

void UpgradeList::OnLoaded(const engine::Node& /*p_source*/) {
    for (const auto& [id, values] : m_upgrades.Entries()) {
        if (Upgrades.size() >= std::numeric_limits<int>::digits) {
            values.Fail("there are more upgrades than bits in their mask");
        }
        Upgrade upgrade;
        Identify(upgrade, engine::Node::Scalar(id, values.Where()), "");
        upgrade.BitMaskValue = 1 << Upgrades.size();
        for (const auto& [type, value] : values.Entries()) {
            upgrade.UpgradeNumbers.push_back(
                {engine::ReadAs<UpgradeType>(engine::Node::Scalar(type, value.Where())), value.AsDouble()});
        }
        Upgrades.push_back(std::move(upgrade));
    }
}

void GameItemContainer::Describe(engine::Schema<GameItemContainer>& p_schema) {
    p_schema.Field("cups", &GameItemContainer::m_cupFiles);
    p_schema.Field("cars", &GameItemContainer::m_carList);
    p_schema.Field("upgrades", &GameItemContainer::m_upgradeList);
    p_schema.Field("ignored_cup_ids", &GameItemContainer::m_ignoredCupIds);
    p_schema.Field("cups_ignored_in_world_tour_progress", &GameItemContainer::m_cupsIgnoredInWorldTourProgress);
}

GameItemContainer& GameItemContainer::Instance() {
    switch (StaticData::SelectedGameMode()) {
        case GameModeType::MarvekCareer:
        case GameModeType::MarvekChampionship:
            return MarvekInstance();
        case GameModeType::QuellinDLC:
            return QuellinDLCInstance();
        case GameModeType::Lumbrae:
            return LumbraeInstance();
        default:
            return WorldTourInstance();
    }
}

GameItemContainer& GameItemContainer::WorldTourInstance() {
    static std::shared_ptr<GameItemContainer> cache;
    return LoadOnce(cache, "GameItemContainer");
}

GameItemContainer& GameItemContainer::LumbraeInstance() {
    static std::shared_ptr<GameItemContainer> cache;
    return LoadOnce(cache, "LumbraeItemContainer");
}

GameItemContainer& GameItemContainer::QuellinDLCInstance() {
    static std::shared_ptr<GameItemContainer> cache;
    return LoadOnce(cache, "QuellinDLCItemContainer");
}

GameItemContainer& GameItemContainer::MarvekInstance() {
    static std::shared_ptr<GameItemContainer> cache;
    return LoadOnce(cache, "MarvekItemContainer");
}

std::shared_ptr<GameItemContainer> GameItemContainer::GetLoadedGameItemContainerFromResources(std::string_view p_name) {
    try {
        return engine::Assets::TryLoad<GameItemContainer>(p_name);
    } catch (const engine::ContentError& error) {
        engine::LogWarning("EXCEPTION IN GameItemContainer::Instance: {}", error.what());
        return nullptr;
    }
}

int GameItemContainer::GetIndexOfCup(const std::shared_ptr<Cup>& p_cup) {
    return p_cup ? Lists::IndexOf(Instance().m_cups, p_cup) : 0;
}

void GameItemContainer::OnLoaded(const engine::Node& /*p_source*/) {
    CollectCups();
    ReorderLists();
    for (const std::shared_ptr<Race>& race : m_races) {
        AddGameItem(race);
    }
    for (const std::shared_ptr<City>& city : m_cities) {
        AddGameItem(city);
    }
    for (const std::shared_ptr<Cup>& cup : m_cups) {
        AddGameItem(cup);
    }
    if (m_carList) {
        for (const std::shared_ptr<CarModel>& car : m_carList->CarModels) {
            AddGameItem(car);
        }
    }
    if (m_upgradeList) {
        for (const Upgrade& upgrade : m_upgradeList->Upgrades) {
            AddGameItem(std::make_shared<Upgrade>(upgrade));
        }
    }
}

void GameItemContainer::CollectCups() {
    for (const std::shared_ptr<CupContent>& file : m_cupFiles) {
        if (!file || Lists::Contains(m_ignoredCupIds, file->Header.ItemId)) {
            continue;
        }
        m_cups.push_back(std::make_shared<Cup>(file->Header));
        for (const City& city : file->Cities) {
            m_cities.push_back(std::make_shared<City>(city));
        }
        for (const Race& race : file->Races) {
            m_races.push_back(std::make_shared<Race>(race));
        }
    }
}

void GameItemContainer::ReorderLists() {
    std::ranges::stable_sort(
        m_races, {}, [](const auto& p_race) { return std::tie(p_race->CupId, p_race->CityId, p_race->ItemId); });
    std::ranges::stable_sort(m_cities, {}, [](const auto& p_city) { return std::tie(p_city->CupId, p_city->ItemId); });
    std::ranges::stable_sort(m_cups, {}, &Cup::ItemId);
}

void GameItemContainer::AddGameItem(const std::shared_ptr<GameItem>& p_item) {
    const auto [entry, isNew] = m_itemsById.emplace(p_item->ItemId, p_item);
    if (!isNew) {
        throw engine::ContentError(p_item->Source, fmt::format("the id \"{}\" is taken already, at {}", p_item->ItemId,
                                                               entry->second->Source.ToString()));
    }
    m_items.push_back(p_item);
}

std::vector<std::shared_ptr<Cup>> GameItemContainer::GetValidCups() const {
    return GetItemsOfType<Cup>(
        [this](const Cup& p_cup) { return !Lists::Contains(m_cupsIgnoredInWorldTourProgress, p_cup.ItemId); });
}

std::vector<std::shared_ptr<City>> GameItemContainer::GetBonusAndSpecialCities() const {
    return GetItemsOfType<City>([](const City& p_city) { return p_city.IsBonus || p_city.IsSpecial; });
}

std::vector<std::shared_ptr<City>> GameItemContainer::GetCitiesOf(const Cup& p_cup) const {
    std::vector<std::shared_ptr<City>> cities;
    for (const std::string& cityId : p_cup.CityIds) {
        if (std::shared_ptr<City> city = GetCityById(cityId)) {
            cities.push_back(std::move(city));
        }
    }
    return cities;
}

int GameItemContainer::GetIndexOfRace(const std::shared_ptr<Race>& p_race) const {
    return Lists::IndexOf(m_races, p_race);
}

std::shared_ptr<Race> GameItemContainer::GetNextRace(const std::shared_ptr<Race>& p_race) const {
    const int nextIndex = GetIndexOfRace(p_race) + 1;
    if (nextIndex == 0 || nextIndex == std::ssize(m_races) || IsTutorialId(p_race->ItemName)) {
        return nullptr;
    }
    const std::shared_ptr<Race>& next = m_races[static_cast<std::size_t>(nextIndex)];
    const std::shared_ptr<City> city = GetCityById(p_race->CityId);
    return city && !city->IsBonus && next->CityId == city->ItemId ? next : nullptr;
}

std::vector<std::shared_ptr<Race>> GameItemUtils::GetAllRacesInCup(const Cup& p_cup) {
    const GameItemContainer& items = GameItemContainer::Instance();
    std::vector<std::shared_ptr<Race>> races;
    for (const std::shared_ptr<City>& city : items.GetCitiesOf(p_cup)) {
        if (IsTutorialId(city->ItemId)) {
            continue;
        }
        for (const std::string& raceId : city->RacesIds) {
            if (std::shared_ptr<Race> race = items.GetRaceById(raceId)) {
                races.push_back(std::move(race));
            }
        }
    }
    return races;
}

}  // namespace velmora
