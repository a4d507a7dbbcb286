#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "progression/items/UpgradeType.h"

namespace velmora {

class GameItemContainer;
struct Upgrade;

struct SelectableUpgrade {
    static void Describe(engine::Schema<SelectableUpgrade>& p_schema);

    std::string UpgradeId;
    bool Active = false;
};

/// Decides which upgrades count in the current mode, sums their effects, and picks the ones to offer next.
class UpgradeManager : public engine::Component {
public:
    static constexpr std::size_t kMostOffered = 3;

    static void Describe(engine::Schema<UpgradeManager>& p_schema);
    /// The one that was created last.
    static engine::Handle<UpgradeManager> Instance() { return s_instance; }

    /// Always the same object; later rebuilds change it in place.
    std::shared_ptr<const UpgradeBonuses> GetUpgradeValues();
    const std::vector<std::string>& ActiveUpgrades() const { return m_activeUpgrades; }
    int ActiveUpgradesMask() const { return m_activeUpgradesMask; }

    /// Up to three upgrades that the player does not own yet.
    std::vector<std::shared_ptr<Upgrade>> GetAvailableUpgrades() const;
    std::vector<std::shared_ptr<Upgrade>> GetUpgrades(const std::vector<std::string>& p_ids) const;
    const std::vector<std::string>& GetUpgradeOrder() const { return m_upgradeOrder; }

    /// Makes these upgrades of the container the race's, and sums their effects.
    void Populate(const GameItemContainer& p_items, const std::vector<std::string>& p_ids);
    /// Adds an upgrade that no container holds, as a strategy card, by its name; `Add` then sums its effects.
    void Activate(std::string p_name) { m_activeUpgrades.push_back(std::move(p_name)); }
    void Add(UpgradeType p_type, float p_value) { (*m_upgradeValues)[p_type] += p_value; }
    /// The selection of `DebugUpgrades`.
    void PopulateWithDebug() { PopulateWithFlags(m_debugSelection); }
    /// Flag i makes id i of `DebugUpgrades` the race's, as a challenge race's flags do.
    void PopulateWithFlags(const std::vector<bool>& p_flags);

    /// The ids that a challenge's upgrade flags stand for, in order.
    const std::vector<std::string>& DebugUpgrades() const { return m_debugUpgrades; }
    /// Flag i selects id i of `DebugUpgrades`; ids without a flag are off.
    void SelectDebugUpgrades(std::vector<bool> p_flags) { m_debugSelection = std::move(p_flags); }
    const std::vector<bool>& DebugSelection() const { return m_debugSelection; }
    /// Uses that selection in place of the player's own upgrades.
    void ToggleDevUpgrades(bool p_on) { m_activateDebugUpgrades = p_on; }

    /// A designer's working list; no race reads it.
    const std::vector<SelectableUpgrade>& FixedUpgradeList() const { return m_fixedUpgradeList; }
    /// Each refills its list, with nothing selected, when it is not as long as its source: the order of offers, and the
    /// upgrades of a campaign's items, such as the seasonal campaign's.
    void UpdateDebugList();
    void UpdateFixedList(const GameItemContainer& p_items);

    void Check(engine::CheckReport& p_report) const override;

protected:
    void OnCreate() override { s_instance = this; }
    void OnStart() override;

private:
    void PopulateWithPlayerItem();

    static inline engine::Handle<UpgradeManager> s_instance;

    std::shared_ptr<UpgradeBonuses> m_upgradeValues = std::make_shared<UpgradeBonuses>();
    std::vector<std::string> m_activeUpgrades;
    int m_activeUpgradesMask = 0;
    bool m_activateDebugUpgrades = false;
    std::vector<std::string> m_debugUpgrades;
    std::vector<bool> m_debugSelection;
    std::vector<SelectableUpgrade> m_fixedUpgradeList;
    std::vector<std::string> m_firstUpgrades;
    std::vector<std::string> m_upgradeOrder;
};

}  // namespace velmora
