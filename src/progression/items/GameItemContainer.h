#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "progression/items/GameItems.h"

namespace velmora {

struct CarModelDataList;
struct CupContent;
struct UpgradeList;

/// The races, cities, cups, cars and upgrades of one game mode, by id.
class GameItemContainer : public engine::Asset {
public:
    static void Describe(engine::Schema<GameItemContainer>& p_schema);

    /// The container of the current game mode. One that can't be loaded is empty, after a warning.
    static GameItemContainer& Instance();
    static GameItemContainer& WorldTourInstance();
    static GameItemContainer& LumbraeInstance();
    static GameItemContainer& QuellinDLCInstance();
    static GameItemContainer& MarvekInstance();
    /// Null when it is missing or broken.
    static std::shared_ptr<GameItemContainer> GetLoadedGameItemContainerFromResources(std::string_view p_name);
    /// Whether any mode has an item of this kind with this id.
    template <class T>
    static bool IsKnownId(std::string_view p_itemId) {
        return WorldTourInstance().GetGameItem<T>(p_itemId) || LumbraeInstance().GetGameItem<T>(p_itemId) ||
               QuellinDLCInstance().GetGameItem<T>(p_itemId) || MarvekInstance().GetGameItem<T>(p_itemId);
    }

    /// The cup's place among the current container's; 0 for null, and -1 for a cup of another.
    static int GetIndexOfCup(const std::shared_ptr<Cup>& p_cup);

    /// Null for an unknown id, and for an item of another kind.
    template <class T = GameItem>
    std::shared_ptr<T> GetGameItem(std::string_view p_itemId) const {
        const auto found = m_itemsById.find(p_itemId);
        return found == m_itemsById.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
    }

    /// Races, cities and cups come sorted by cup, city and id; cars and upgrades as they are listed.
    template <class T>
    std::vector<std::shared_ptr<T>> GetItemsOfType(const std::function<bool(const T&)>& p_condition = nullptr) const {
        std::vector<std::shared_ptr<T>> items;
        for (const std::shared_ptr<GameItem>& item : m_items) {
            std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(item);
            if (typed && (!p_condition || p_condition(*typed))) {
                items.push_back(std::move(typed));
            }
        }
        return items;
    }

    std::shared_ptr<Race> GetRaceById(std::string_view p_raceId) const { return GetGameItem<Race>(p_raceId); }
    std::shared_ptr<City> GetCityById(std::string_view p_cityId) const { return GetGameItem<City>(p_cityId); }
    const std::vector<std::shared_ptr<Race>>& GetRacesList() const { return m_races; }
    /// The cups that count towards the tour's progress, in ascending id order.
    std::vector<std::shared_ptr<Cup>> GetValidCups() const;
    std::vector<std::shared_ptr<City>> GetBonusAndSpecialCities() const;
    /// In the cup's order.
    std::vector<std::shared_ptr<City>> GetCitiesOf(const Cup& p_cup) const;
    /// -1 when it is not here.
    int GetIndexOfRace(const std::shared_ptr<Race>& p_race) const;
    /// The race after this one in its city. There is none in a bonus city or after a tutorial.
    std::shared_ptr<Race> GetNextRace(const std::shared_ptr<Race>& p_race) const;
    /// Null for a mode that has no cars yet.
    const std::shared_ptr<CarModelDataList>& CarList() const { return m_carList; }

    /// Sorts the lists and indexes them anew. Loading does it once. Throws a `ContentError` for a repeated id.
    void Initialize();
    /// Does nothing for null.
    static void InitializeFromInstance(const std::shared_ptr<GameItemContainer>& p_instance);
    /// Empties the index, and leaves the lists.
    void ResetContainer();
    void ClearDictionary() { ResetContainer(); }

    // Aids for editing.
    /// Puts "race_", "city_" or "cup_" before each name. Items from a cup's file have theirs already.
    void RenameItems();
    /// Logs the names of the cups, the cities and the races, one to a line: the keys that need a text.
    void ItemNamesToString() const;

    void OnLoaded(const engine::Node& p_source) override;

private:
    void CollectCups();
    void ReorderLists();
    void InitializeRaces();
    void InitializeCities();
    void InitializeCups();
    void InitializeCars();
    void InitializeUpgrades();
    void AddItemOfCup(const std::shared_ptr<GameItem>& p_item, const std::string& p_cupId);
    void AddGameItem(const std::shared_ptr<GameItem>& p_item);

    std::vector<std::shared_ptr<CupContent>> m_cupFiles;
    std::shared_ptr<CarModelDataList> m_carList;
    std::shared_ptr<UpgradeList> m_upgradeList;
    std::vector<std::string> m_ignoredCupIds;
    std::vector<std::string> m_cupsIgnoredInWorldTourProgress;

    // The three lists hold the ignored cups too; the index doesn't.
    std::vector<std::shared_ptr<Race>> m_races;
    std::vector<std::shared_ptr<City>> m_cities;
    std::vector<std::shared_ptr<Cup>> m_cups;
    std::vector<std::shared_ptr<GameItem>> m_items;
    std::map<std::string, std::shared_ptr<GameItem>, std::less<>> m_itemsById;
};

namespace GameItemUtils {

/// In city order, without the tutorial's.
std::vector<std::shared_ptr<Race>> GetAllRacesInCup(const Cup& p_cup);

}  // namespace GameItemUtils

}  // namespace velmora
