#pragma once

#include <array>
#include <vector>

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

    /// A card with one description for each reward, which waits for its OK.
    struct Popup {
        static void Describe(engine::Schema<Popup>& p_schema);

        engine::Handle<engine::ClipPlayer> Animation;
        engine::Handle<engine::EventTrigger> OkTrigger;
        std::array<engine::Handle<engine::Object>, kRewardCount> Descriptions;
    };

    void OnStart() override;

    static std::array<Reward, kRewardCount> TakeRewards();
    engine::Routine Play(std::array<Reward, kRewardCount> p_rewards, float p_percentage);
    engine::Routine CountUpTo(float p_percentage);
    engine::Routine Present(const Popup* p_popup, std::size_t p_reward, std::string p_clip);
    engine::Routine Close(const Popup* p_popup, std::string p_clip);
    void ShowPercentage(float p_percentage) const;
    void OnOkClick() { m_isAcknowledged = true; }

    engine::Handle<GlobalConfiguration> m_globalConfiguration;
    engine::Handle<engine::Text> m_percentageText;
    engine::Handle<engine::ClipPlayer> m_glowAnimation;
    float m_percentagePerSecond = 50.0f;
    float m_soundsPerSecond = 50.0f;
    std::array<engine::Handle<engine::ClipPlayer>, kRewardCount> m_glassBoxes;
    Popup m_rewardPopup;
    Popup m_goalPopup;
    engine::Handle<engine::ClipPlayer> m_nextButtonAnimation;

    bool m_isAcknowledged = false;
};

}  // namespace velmora
