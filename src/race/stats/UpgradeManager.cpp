/*
 * Turns lists of upgrade ids into the race's active ids and one sum per effect type. Debug flags
 * and the player's items both end in `Populate`, which rebuilds the shared bonus object in place,
 * so a holder of that pointer sees the new sums. The game mode goes first: it may settle the
 * upgrades at the start, and it is asked to refresh them before the values are handed out. Offers
 * are worked out apart from this, from configured ids that the player does not own.
 */
#include "race/stats/UpgradeManager.h"

#include "engine/assets/CheckReport.h"
#include "engine/scene/Schema.h"
#include "progression/items/GameItemContainer.h"
#include "progression/items/PlayerItemContainer.h"
#include "progression/modes/GameMode.h"

namespace velmora {

namespace {

// Null means that the id is unknown. Both callers then pass over it, so a bad id costs its own
// upgrade and not the rest of the list.
std::shared_ptr<Upgrade> FindUpgrade(const GameItemContainer& p_items, const std::string& p_id) {
    std::shared_ptr<Upgrade> upgrade = p_items.GetGameItem<Upgrade>(p_id);
    if (!upgrade) {
        engine::LogWarning("[UpgradeManager] There is no upgrade '{}'; it is skipped.", p_id);
    }
    return upgrade;
}

}  // namespace

void SelectableUpgrade::Describe(engine::Schema<SelectableUpgrade>& p_schema) {
    p_schema.Field("upgrade_id", &SelectableUpgrade::UpgradeId).Required();
    p_schema.Field("active", &SelectableUpgrade::Active);
}

void UpgradeManager::Describe(engine::Schema<UpgradeManager>& p_schema) {
    p_schema.Field("first_upgrades", &UpgradeManager::m_firstUpgrades);
    p_schema.Field("upgrade_order", &UpgradeManager::m_upgradeOrder);
    p_schema.Field("debug_upgrades", &UpgradeManager::m_debugUpgrades);
    p_schema.Field("debug_selection", &UpgradeManager::m_debugSelection);
    p_schema.Field("fixed_upgrade_list", &UpgradeManager::m_fixedUpgradeList);
    p_schema.Field("activate_debug_upgrades", &UpgradeManager::m_activateDebugUpgrades);
}

void UpgradeManager::Check(engine::CheckReport& p_report) const {
    const GameItemContainer& items = GameItemContainer::WorldTourInstance();
    for (const std::vector<std::string>* ids : {&m_firstUpgrades, &m_upgradeOrder, &m_debugUpgrades}) {
        for (const std::string& id : *ids) {
            if (!items.GetGameItem<Upgrade>(id)) {
                p_report.Add(Where(), fmt::format("there is no upgrade \"{}\"", id));
            }
        }
    }
    for (std::size_t index = 0; index < m_debugUpgrades.size(); ++index) {
        const std::shared_ptr<Upgrade> upgrade = items.GetGameItem<Upgrade>(m_debugUpgrades[index]);
        // Flags pick upgrades by position, so position and bit must agree: index 0 needs the value
        // 1, index 2 needs 1 << 2 = 4. Unknown ids were reported above and are passed over here.
        if (upgrade && upgrade->BitMaskValue != 1 << index) {
            p_report.Add(Where(), fmt::format("\"{}\" is out of place: debug_upgrades must follow the upgrades' flags",
                                              upgrade->ItemId));
        }
    }
}

void UpgradeManager::OnStart() {
    // When the mode returns true, neither the debug selection nor the player's items are read.
    if (CurrentGameMode().ApplyUpgrades(*this)) {
        return;
    }
    if (m_activateDebugUpgrades) {
        PopulateWithDebug();
    } else {
        PopulateWithPlayerItem();
    }
}

std::shared_ptr<const UpgradeBonuses> UpgradeManager::GetUpgradeValues() {
    CurrentGameMode().RefreshUpgrades(*this);
    return m_upgradeValues;
}

void UpgradeManager::Populate(const GameItemContainer& p_items, const std::vector<std::string>& p_ids) {
    // Names and effects that came in earlier through `Activate` and `Add` are dropped here, so
    // those calls have to follow this one.
    m_activeUpgrades.clear();
    *m_upgradeValues = {};
    for (const std::string& id : p_ids) {
        if (const std::shared_ptr<Upgrade> upgrade = FindUpgrade(p_items, id)) {
            m_activeUpgrades.push_back(upgrade->ItemId);
            m_activeUpgradesMask |= upgrade->BitMaskValue;
            // Effects of one type add up across upgrades: two that give 0.1 each make 0.2. An id
            // listed twice counts twice.
            for (const Upgrade::UpgradeValues& effect : upgrade->UpgradeNumbers) {
                (*m_upgradeValues)[effect.Type] += static_cast<float>(effect.Value);
            }
        }
    }
}

void UpgradeManager::PopulateWithFlags(const std::vector<bool>& p_flags) {
    std::vector<std::string> ids;
    // The shorter list sets the end, so surplus flags are ignored. Flags {true, false, true} over
    // five ids pick the first and the third.
    for (std::size_t index = 0; index < std::min(p_flags.size(), m_debugUpgrades.size()); ++index) {
        if (p_flags[index]) {
            ids.push_back(m_debugUpgrades[index]);
        }
    }
    Populate(GameItemContainer::Instance(), ids);
}

void UpgradeManager::PopulateWithPlayerItem() {
    std::vector<std::string> ids;
    for (const auto& owned : PlayerItemContainer::Instance().GetPlayerItemsByType<PlayerUpgrade>()) {
        ids.push_back(owned->BaseGameItemId);
    }
    Populate(GameItemContainer::Instance(), ids);
}

std::vector<std::shared_ptr<Upgrade>> UpgradeManager::GetAvailableUpgrades() const {
    // The starter list applies only while the player owns no upgrade at all; after the first one,
    // offers come from the general order.
    const bool ownsNone = PlayerItemContainer::Instance().GetPlayerItemsByType<PlayerUpgrade>().empty();
    return GetUpgrades(ownsNone ? m_firstUpgrades : m_upgradeOrder);
}

std::vector<std::shared_ptr<Upgrade>> UpgradeManager::GetUpgrades(const std::vector<std::string>& p_ids) const {
    std::vector<std::shared_ptr<Upgrade>> offer;
    for (const std::string& id : p_ids) {
        // Owned ids use up no place: with A, B, C, D and E listed and B owned, the offer is A, C
        // and D. The size is tested first, so nothing more is looked up once the offer is full.
        if (offer.size() < kMostOffered && !PlayerItemContainer::Instance().HasPlayerItem(id)) {
            if (std::shared_ptr<Upgrade> upgrade = FindUpgrade(GameItemContainer::Instance(), id)) {
                offer.push_back(std::move(upgrade));
            }
        }
    }
    return offer;
}

void UpgradeManager::UpdateDebugList() {
    if (m_debugUpgrades.size() != m_upgradeOrder.size()) {
        m_debugUpgrades = m_upgradeOrder;
        // Flags belong to positions, so the old ones could now select other ids.
        m_debugSelection.clear();
    }
}

void UpgradeManager::UpdateFixedList(const GameItemContainer& p_items) {
    const auto upgrades = p_items.GetItemsOfType<Upgrade>();
    if (m_fixedUpgradeList.size() == upgrades.size()) {
        return;
    }
    m_fixedUpgradeList.clear();
    for (const std::shared_ptr<Upgrade>& upgrade : upgrades) {
        m_fixedUpgradeList.push_back({upgrade->ItemId});
    }
}

}  // namespace velmora
