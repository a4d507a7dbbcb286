#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// The desktop's list of achievements, with the best score. It lies over whatever screen asked for it.
class AchievementsScreen : public engine::Component {
public:
    static void Describe(engine::Schema<AchievementsScreen>& p_schema);

    /// Does nothing while it is shown already.
    static void Show();
    void Close();
};

}  // namespace velmora
