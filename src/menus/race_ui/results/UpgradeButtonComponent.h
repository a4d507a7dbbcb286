#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace velmora {

class CarStatsComponent;

/// One small button of the car selection's upgrade view.
class UpgradeButtonComponent : public engine::Component {
public:
    static void Describe(engine::Schema<UpgradeButtonComponent>& p_schema);

    const std::string& UpgradeId() const { return m_upgradeId; }
    void SetUpgrade(bool p_owned);
    /// For the toggle of an owned upgrade, and of one that is not.
    void OnAvailableClick(bool p_selected);
    void OnUnavailableClick(bool p_selected);

private:
    void WriteTexts();
    engine::Routine WriteTextsAtEndOfFrame();

    std::string m_upgradeId;
    engine::Handle<engine::Object> m_goOn;
    engine::Handle<engine::Object> m_goOff;
    engine::Handle<engine::Text> m_title;
    engine::Handle<engine::Text> m_description;
    engine::Handle<CarStatsComponent> m_carStatsComponent;
};

}  // namespace velmora
