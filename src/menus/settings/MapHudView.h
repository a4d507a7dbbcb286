#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace velmora {

/// Lets buttons open the screens of the platform's game services.
class MapHudView : public engine::Component {
public:
    static void Describe(engine::Schema<MapHudView>& p_schema);

    static void ShowLeaderboards();
    static void ShowAchievements();
    static void ShowQuests();
};

/// Makes the first game-services button that is showing the left neighbour of its own button.
class SetupInputNavForSocialPlatform : public engine::Component {
public:
    static void Describe(engine::Schema<SetupInputNavForSocialPlatform>& p_schema);

private:
    void OnStart() override { Start(LinkAfterDelay()); }
    engine::Routine LinkAfterDelay();

    std::vector<engine::Handle<engine::Button>> m_serviceButtons;
};

}  // namespace velmora
