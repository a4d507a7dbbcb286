/*
 * Turns the "upgrades" node of a loaded asset into Upgrade records and gives each one a bit of its
 * own in an int mask.
 */
#include "progression/items/UpgradeList.h"

#include <limits>

#include "engine/scene/Schema.h"
#include "progression/items/UpgradeType.h"

namespace velmora {

void UpgradeList::Describe(engine::Schema<UpgradeList>& p_schema) {
    p_schema.Field("upgrades", &UpgradeList::m_upgrades).Required();
}

void UpgradeList::OnLoaded(const engine::Node& /*p_source*/) {
    for (const auto& [id, values] : m_upgrades.Entries()) {
        if (Upgrades.size() >= std::numeric_limits<int>::digits) {
            values.Fail("there are more upgrades than bits in their mask");
        }
        Upgrade upgrade;
        upgrade.ItemId = upgrade.ItemName = id;
        upgrade.Source = values.Where();
        // The size before the push is the bit's number: the first upgrade gets 1, the third 1 << 2
        // = 4. An entry's place thus decides its mask.
        upgrade.BitMaskValue = 1 << Upgrades.size();
        for (const auto& [type, value] : values.Entries()) {
            upgrade.UpgradeNumbers.push_back(
                {engine::ReadAs<UpgradeType>(engine::Node::Scalar(type, value.Where())), value.AsDouble()});
        }
        Upgrades.push_back(std::move(upgrade));
    }
}

}  // namespace velmora
