#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class ClipPlayer;
class EventTrigger;
class Text;
}  // namespace engine

namespace velmora {

class GlobalConfiguration;

/// The end of the tour: counts the completion up, opens the cases of the rewards that are new, and names the next goal.
class GameOverView : public engine::Component {
public:
    static void Describe(engine::Schema<GameOverView>& p_schema);

private:
    /// The soundtrack, the car and the retro camera. After each comes the goal that earns the next.
    static constexpr std::size_t kRewardCount = 3;

    struct Reward {
        bool isUnlocked = false;
        bool isNew = false;
    };
    using Rewards = std::array<Reward, kRewardCount>;

    struct PercentageCounter {
        static void Describe(engine::Schema<PercentageCounter>& p_schema);

        void Show(float p_percentage) const;
        engine::Routine CountFromToCR(float p_from, float p_to) const;

        engine::Handle<engine::Text> Text;
        engine::Handle<engine::ClipPlayer> GlowAnimation;
        float PercentagePerSecond = 50.0f;
        float SoundsPerSecond = 50.0f;
    };

    /// A card with one description for each reward.
    struct Popup {
        static void Describe(engine::Schema<Popup>& p_schema);

        /// Ends when the player has pressed OK, and leaves the card open.
        engine::Routine PresentCR(std::size_t p_reward, std::string p_clip);
        engine::Routine CloseCR(std::string p_clip);

        engine::Handle<engine::ClipPlayer> Animation;
        engine::Handle<engine::EventTrigger> OkTrigger;
        std::array<engine::Handle<engine::Object>, kRewardCount> Descriptions;
        bool IsOpen = false;
        bool IsDone = false;
    };

    void OnStart() override;

    static Rewards TakeRewards();
    engine::Routine Play(Rewards p_rewards, float p_percentage);
    engine::Routine UnlockRewardCR(std::size_t p_reward, bool p_namesGoal);
    engine::Routine CloseRewardCR();

    engine::Handle<GlobalConfiguration> m_globalConfiguration;
    PercentageCounter m_percentageCount;
    std::array<engine::Handle<engine::ClipPlayer>, kRewardCount> m_glassBoxes;
    Popup m_rewardPopup;
    Popup m_goalPopup;
    engine::Handle<engine::ClipPlayer> m_nextButtonAnimation;
};

}  // namespace velmora
