#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progression/items/PlayerItems.h"

namespace velmora {

/// An index of the working profile's records. They are the profile's own, so changing one changes the profile.
/// Records of items that the content no longer has stay in the profile, but are not found here.
class PlayerItemContainer {
public:
    static PlayerItemContainer& Instance();

    /// Rebuilds the index from the working profile.
    void UpdateContainer();

    /// The record of a game item, or null.
    template <class T>
    std::shared_ptr<T> GetPlayerItemByTypeId(std::string_view p_gameItemId) const {
        for (const std::shared_ptr<PlayerItem>& item : m_items) {
            if (item->BaseGameItemId == p_gameItemId && dynamic_cast<T*>(item.get())) {
                return std::static_pointer_cast<T>(item);
            }
        }
        return nullptr;
    }

    /// In the profile's order.
    template <class T>
    std::vector<std::shared_ptr<T>> GetPlayerItemsByType() const {
        std::vector<std::shared_ptr<T>> items;
        for (const std::shared_ptr<PlayerItem>& item : m_items) {
            if (std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(item)) {
                items.push_back(std::move(typed));
            }
        }
        return items;
    }

    bool HasPlayerItem(std::string_view p_gameItemId) const;

    // These take the record's own id, with its "_player", and change only the index.
    std::shared_ptr<PlayerItem> GetPlayerItem(std::string_view p_itemId) const;
    void UpdatePlayerItem(const std::shared_ptr<PlayerItem>& p_item);
    void RemoveItemById(std::string_view p_itemId);

private:
    PlayerItemContainer() { UpdateContainer(); }

    template <class Item, class T>
    void AddRecords(const std::vector<std::shared_ptr<T>>& p_records, std::string_view p_listName);
    void AddAddOnCars();

    std::vector<std::shared_ptr<PlayerItem>> m_items;
};

}  // namespace velmora
