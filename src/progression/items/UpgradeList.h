#pragma once

#include <vector>

#include "progression/items/GameItems.h"

namespace velmora {

/// The content of a file of upgrades.
struct UpgradeList : engine::Asset {
    static void Describe(engine::Schema<UpgradeList>& p_schema);

    std::vector<Upgrade> Upgrades;

    void OnLoaded(const engine::Node& p_source) override;

private:
    engine::Node m_upgrades;
};

}  // namespace velmora
