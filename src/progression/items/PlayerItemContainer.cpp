/*
 * Gathers the profile's records and the add-on cars in one list, which every lookup searches. The
 * records are shared with the profile, and the list must be rebuilt with `UpdateContainer` to pick
 * up records added there.
 */
#include "progression/items/PlayerItemContainer.h"

#include "engine/base/Log.h"
#include "progression/Lists.h"
#include "progression/items/CarModel.h"
#include "progression/items/GameItemContainer.h"
#include "progression/profile/UserProfilePersistence.h"

namespace velmora {

PlayerItemContainer& PlayerItemContainer::Instance() {
    static PlayerItemContainer instance;
    return instance;
}

void PlayerItemContainer::UpdateContainer() {
    m_items.clear();
    if (const std::shared_ptr<UserProfile>& profile = UserProfilePersistence::Instance().GetUserProfile()) {
        AddRecords<Cup>(profile->Cups, "Cup");
        AddRecords<City>(profile->Cities, "Cities");
        AddRecords<Race>(profile->Races, "Races");
        AddRecords<CarModel>(profile->Cars, "Cars");
        AddRecords<Upgrade>(profile->Upgrades, "Upgrades");
    }
    // Comes last, so that `HasPlayerItem` sees the cars from the profile and none gets a second
    // record.
    AddAddOnCars();
}

template <class Item, class T>
void PlayerItemContainer::AddRecords(const std::vector<std::shared_ptr<T>>& p_records, std::string_view p_listName) {
    for (std::size_t index = 0; index < p_records.size(); ++index) {
        const std::shared_ptr<T>& record = p_records[index];
        // Asks all the modes, not just the current one, so the index keeps progress made in the
        // others.
        if (!record || !GameItemContainer::IsKnownId<Item>(record->BaseGameItemId)) {
            continue;
        }
        // Of two records with the same id, the first stays and the later one is only logged.
        if (GetPlayerItem(record->ItemId)) {
            engine::LogError("UserProfile {} index: {}Value: {}", p_listName, index, record->ItemId);
        } else {
            m_items.push_back(record);
        }
    }
}

void PlayerItemContainer::AddAddOnCars() {
    const std::shared_ptr<CarModelDataList>& cars = GameItemContainer::Instance().CarList();
    if (!cars) {
        return;
    }
    for (const std::shared_ptr<CarModel>& car : cars->CarModels) {
        if (cars->IsDLCCar(car->ItemId) && !HasPlayerItem(car->ItemId)) {
            // This record exists only in the index, and a rebuild makes a new one.
            m_items.push_back(std::make_shared<PlayerCarModel>(*car));
        }
    }
}

bool PlayerItemContainer::HasPlayerItem(std::string_view p_gameItemId) const {
    return Lists::FindBy(m_items, &PlayerItem::BaseGameItemId, p_gameItemId) != nullptr;
}

std::shared_ptr<PlayerItem> PlayerItemContainer::GetPlayerItem(std::string_view p_itemId) const {
    return Lists::FindBy(m_items, &PlayerItem::ItemId, p_itemId);
}

void PlayerItemContainer::UpdatePlayerItem(const std::shared_ptr<PlayerItem>& p_item) {
    if (const std::shared_ptr<PlayerItem> stored = GetPlayerItem(p_item->ItemId)) {
        // The stored object is changed in place, so whoever shares it sees the new progress.
        stored->Update(*p_item);
    } else {
        m_items.push_back(p_item);
    }
}

void PlayerItemContainer::RemoveItemById(std::string_view p_itemId) {
    // Compares pointers, so an unknown id, which gives null, removes nothing.
    std::erase(m_items, GetPlayerItem(p_itemId));
}

}  // namespace velmora
