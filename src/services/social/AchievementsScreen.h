#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "services/social/AchievementDataHolder.h"

namespace engine {
class Text;
}

namespace velmora {

/// The desktop's list of achievements, with the best score. It lies over the screen that asked for it, as a platform's
/// own would, and takes that screen's buttons until it is closed.
class AchievementsScreen : public engine::Component {
public:
    static void Describe(engine::Schema<AchievementsScreen>& p_schema);

    /// Does nothing while it is shown already.
    static void Show();

    void Close();

protected:
    void OnCreate() override;

private:
    void Update() override;
    void OnDestroy() override;
    void AddRow(AchievementType p_type, const std::string& p_title, const std::string& p_description);

    engine::Handle<engine::Object> m_list;
    engine::Handle<engine::Object> m_wonRow;
    engine::Handle<engine::Object> m_openRow;
    engine::Handle<engine::Text> m_score;
    engine::Handle<engine::Text> m_tally;
    /// A longer list is scaled down to the height of this many.
    int m_rowsThatFit = 12;

    std::vector<std::string> m_won;
    int m_wonRowCount = 0;
};

}  // namespace velmora
