/*
 * Turns one mode's cup files, car list and upgrade list into an index of items, and answers
 * queries from it. Loading copies the cup files into three lists; `Initialize` sorts these and
 * passes what isn't ignored through `AddGameItem`, which fills `m_items` and `m_itemsById`
 * together. Queries by id or type read those two, so they miss ignored cups, while positions such
 * as `GetIndexOfRace` come from the full lists. The containers fetched by name are cached for the
 * whole run.
 */
#include "progression/items/GameItemContainer.h"

#include <tuple>

#include "engine/scene/Schema.h"
#include "progression/Lists.h"
#include "progression/items/CarModel.h"
#include "progression/items/CupContent.h"
#include "progression/items/UpgradeList.h"
#include "progression/modes/GameMode.h"

namespace velmora {

namespace {

/// A failed load is tried again at the next request.
GameItemContainer& LoadOnce(std::shared_ptr<GameItemContainer>& p_cache, std::string_view p_name) {
    // All modes that failed to load share this one object. A reference to it stays on the empty
    // container even if a later request loads the real one, so callers should ask again rather
    // than keep it.
    static GameItemContainer empty;
    if (!p_cache) {
        p_cache = GameItemContainer::GetLoadedGameItemContainerFromResources(p_name);
    }
    return p_cache ? *p_cache : empty;
}

bool RaceSorter(const std::shared_ptr<Race>& p_left, const std::shared_ptr<Race>& p_right) {
    // Puts the races of one city next to each other, which `GetNextRace` relies on. Ids compare as
    // text, so "r10" comes before "r2".
    return std::tie(p_left->CupId, p_left->CityId, p_left->ItemId) <
           std::tie(p_right->CupId, p_right->CityId, p_right->ItemId);
}

bool CitySorter(const std::shared_ptr<City>& p_left, const std::shared_ptr<City>& p_right) {
    return std::tie(p_left->CupId, p_left->ItemId) < std::tie(p_right->CupId, p_right->ItemId);
}

bool CupSorter(const std::shared_ptr<Cup>& p_left, const std::shared_ptr<Cup>& p_right) {
    return p_left->ItemId < p_right->ItemId;
}

template <class Item>
void PrefixNames(const std::vector<std::shared_ptr<Item>>& p_items, std::string_view p_prefix) {
    for (const std::shared_ptr<Item>& item : p_items) {
        // Running this twice gives "race_race_", since an existing prefix isn't looked for.
        item->ItemName.insert(0, p_prefix);
    }
}

template <class Item>
std::string ListNames(const std::vector<std::shared_ptr<Item>>& p_items) {
    std::string lines;
    for (const std::shared_ptr<Item>& item : p_items) {
        lines += item->ItemName + '\n';
    }
    return lines;
}

}  // namespace

void GameItemContainer::Describe(engine::Schema<GameItemContainer>& p_schema) {
    // The race, city and cup lists aren't fields, because `CollectCups` derives them from "cups".
    p_schema.Field("cups", &GameItemContainer::m_cupFiles);
    p_schema.Field("cars", &GameItemContainer::m_carList);
    p_schema.Field("upgrades", &GameItemContainer::m_upgradeList);
    p_schema.Field("ignored_cup_ids", &GameItemContainer::m_ignoredCupIds);
    p_schema.Field("cups_ignored_in_world_tour_progress", &GameItemContainer::m_cupsIgnoredInWorldTourProgress);
}

GameItemContainer& GameItemContainer::Instance() {
    return CurrentGameMode().Items();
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
        // Only a `ContentError` becomes null here; any other exception reaches the caller.
        return engine::Assets::TryLoad<GameItemContainer>(p_name);
    } catch (const engine::ContentError& error) {
        engine::LogWarning("EXCEPTION IN GameItemContainer::Instance: {}", error.what());
        return nullptr;
    }
}

int GameItemContainer::GetIndexOfCup(const std::shared_ptr<Cup>& p_cup) {
    // Null gives the same answer as the first cup, so a caller that must tell them apart has to
    // test for null itself. Ignored cups count in the position too.
    return p_cup ? Lists::IndexOf(Instance().m_cups, p_cup) : 0;
}

void GameItemContainer::OnLoaded(const engine::Node& /*p_source*/) {
    // `CollectCups` appends without clearing, so it stays out of `Initialize`, which may run again
    // on the same lists.
    CollectCups();
    Initialize();
}

void GameItemContainer::CollectCups() {
    for (const std::shared_ptr<CupContent>& file : m_cupFiles) {
        if (!file) {
            continue;
        }
        // The container gets objects of its own, so `RenameItems` leaves the loaded cup files as
        // they were.
        m_cups.push_back(std::make_shared<Cup>(file->Header));
        for (const City& city : file->Cities) {
            m_cities.push_back(std::make_shared<City>(city));
        }
        for (const Race& race : file->Races) {
            m_races.push_back(std::make_shared<Race>(race));
        }
    }
}

void GameItemContainer::InitializeFromInstance(const std::shared_ptr<GameItemContainer>& p_instance) {
    if (p_instance) {
        p_instance->Initialize();
    }
}

void GameItemContainer::Initialize() {
    // The index must be empty first, or every item added again would be refused as a repeated id.
    // Sorting comes before adding because `m_items` keeps the order of insertion, and
    // `GetItemsOfType` returns it. If an id is repeated the exception leaves the index partly
    // filled.
    ResetContainer();
    ReorderLists();
    InitializeRaces();
    InitializeCities();
    InitializeCups();
    InitializeCars();
    InitializeUpgrades();
}

void GameItemContainer::ResetContainer() {
    m_items.clear();
    m_itemsById.clear();
}

void GameItemContainer::ReorderLists() {
    std::ranges::stable_sort(m_races, RaceSorter);
    std::ranges::stable_sort(m_cities, CitySorter);
    std::ranges::stable_sort(m_cups, CupSorter);
}

void GameItemContainer::InitializeRaces() {
    for (const std::shared_ptr<Race>& race : m_races) {
        AddItemOfCup(race, race->CupId);
    }
}

void GameItemContainer::InitializeCities() {
    for (const std::shared_ptr<City>& city : m_cities) {
        AddItemOfCup(city, city->CupId);
    }
}

void GameItemContainer::InitializeCups() {
    for (const std::shared_ptr<Cup>& cup : m_cups) {
        // A cup is tested by its own id, where races and cities are tested by the id of the cup
        // they belong to.
        AddItemOfCup(cup, cup->ItemId);
    }
}

void GameItemContainer::InitializeCars() {
    if (m_carList) {
        for (const std::shared_ptr<CarModel>& car : m_carList->CarModels) {
            // Cars are shared with `m_carList`, whereas upgrades are copied below. After another
            // `Initialize`, an upgrade pointer taken earlier is no longer the one in the index.
            AddGameItem(car);
        }
    }
}

void GameItemContainer::InitializeUpgrades() {
    if (m_upgradeList) {
        for (const Upgrade& upgrade : m_upgradeList->Upgrades) {
            AddGameItem(std::make_shared<Upgrade>(upgrade));
        }
    }
}

void GameItemContainer::RenameItems() {
    PrefixNames(m_races, "race_");
    PrefixNames(m_cities, "city_");
    PrefixNames(m_cups, "cup_");
}

void GameItemContainer::ItemNamesToString() const {
    engine::LogInfo("{}{}{}", ListNames(m_cups), ListNames(m_cities), ListNames(m_races));
}

void GameItemContainer::AddItemOfCup(const std::shared_ptr<GameItem>& p_item, const std::string& p_cupId) {
    if (!Lists::Contains(m_ignoredCupIds, p_cupId)) {
        AddGameItem(p_item);
    }
}

void GameItemContainer::AddGameItem(const std::shared_ptr<GameItem>& p_item) {
    // `emplace` leaves an existing entry alone and returns it, which gives the message the place
    // of the first definition. Adding to `m_items` only after this check keeps both collections to
    // the same items.
    const auto [entry, isNew] = m_itemsById.emplace(p_item->ItemId, p_item);
    if (!isNew) {
        throw engine::ContentError(p_item->Source, fmt::format("the id \"{}\" is taken already, at {}", p_item->ItemId,
                                                               entry->second->Source.ToString()));
    }
    m_items.push_back(p_item);
}

std::vector<std::shared_ptr<Cup>> GameItemContainer::GetValidCups() const {
    // Cups in `m_ignoredCupIds` are already absent from the index. The ones left out here can
    // still be found by id.
    return GetItemsOfType<Cup>(
        [this](const Cup& p_cup) { return !Lists::Contains(m_cupsIgnoredInWorldTourProgress, p_cup.ItemId); });
}

std::vector<std::shared_ptr<City>> GameItemContainer::GetBonusAndSpecialCities() const {
    return GetItemsOfType<City>([](const City& p_city) { return p_city.IsBonus || p_city.IsSpecial; });
}

std::vector<std::shared_ptr<City>> GameItemContainer::GetCitiesOf(const Cup& p_cup) const {
    std::vector<std::shared_ptr<City>> cities;
    for (const std::string& cityId : p_cup.CityIds) {
        // An id that is unknown, ignored or of another kind is skipped, so the result can be
        // shorter than `CityIds`.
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
    // A race that isn't listed has index -1, which makes `nextIndex` 0. For the last of five races
    // it is 5, the list's size, so the test must come before the access below.
    if (nextIndex == 0 || nextIndex == std::ssize(m_races) || IsTutorialId(p_race->ItemName)) {
        return nullptr;
    }
    const std::shared_ptr<Race>& next = m_races[static_cast<std::size_t>(nextIndex)];
    const std::shared_ptr<City> city = GetCityById(p_race->CityId);
    // The next race in the list may already belong to another city, which ends the sequence. A
    // city of an ignored cup isn't in the index, so its races have no next one either.
    return city && !city->IsBonus && next->CityId == city->ItemId ? next : nullptr;
}

std::vector<std::shared_ptr<Race>> GameItemUtils::GetAllRacesInCup(const Cup& p_cup) {
    const GameItemContainer& items = GameItemContainer::Instance();
    std::vector<std::shared_ptr<Race>> races;
    for (const std::shared_ptr<City>& city : items.GetCitiesOf(p_cup)) {
        if (IsTutorialId(city->ItemId)) {
            continue;
        }
        // Races follow the city's own list, which can differ from the sorted order of
        // `GetRacesList`.
        for (const std::string& raceId : city->RacesIds) {
            if (std::shared_ptr<Race> race = items.GetRaceById(raceId)) {
                races.push_back(std::move(race));
            }
        }
    }
    return races;
}

}  // namespace velmora
