#pragma once

#include "ui/navigation/UINavAction.h"

namespace velmora {

class RewardsComponent;

/// Hurries the rewards' count-up on, and lets the button through once that is over.
class UINavSkipRewardsAnimAction : public UINavAction {
public:
    static void Describe(engine::Schema<UINavSkipRewardsAnimAction>& p_schema);

private:
    bool DoExecute(UINavContext& p_context) override;

    engine::Handle<RewardsComponent> m_rewards;
};

}  // namespace velmora
