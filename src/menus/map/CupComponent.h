#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/navigation/UINavControlGrid.h"

namespace velmora {

/// Marks a page of the map with its cup.
class CupComponent : public engine::Component {
public:
    static void Describe(engine::Schema<CupComponent>& p_schema);

    const std::string& CupId() const { return m_cupId; }
    /// The page's own focus rows; when empty, the map lays them out.
    const std::vector<NavControls>& CityButtonTable() const { return m_cityButtonTable; }

    void Check(engine::CheckReport& p_report) const override;

private:
    std::string m_cupId;
    std::vector<NavControls> m_cityButtonTable;
};

}  // namespace velmora
