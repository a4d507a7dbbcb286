/*
 * Turns a navigation press into a skip of the counting row while the rewards still count, and
 * consumes it.
 */
#include "menus/race_ui/results/SkipRewardsAction.h"

#include "engine/scene/Schema.h"
#include "menus/race_ui/results/RewardsComponent.h"

namespace velmora {

void UINavSkipRewardsAnimAction::Describe(engine::Schema<UINavSkipRewardsAnimAction>& p_schema) {
    p_schema.Base<UINavAction>();
    p_schema.Field("rewards", &UINavSkipRewardsAnimAction::m_rewards).Required();
}

bool UINavSkipRewardsAnimAction::DoExecute(UINavContext& /*p_context*/) {
    // False leaves the event unconsumed once the count is over.
    if (m_rewards->AnimationPlayed()) {
        return false;
    }
    m_rewards->OnPartialSkipAnimation();
    return ConsumeEvent();
}

}  // namespace velmora
