#pragma once

#include <string>
#include <vector>

#include "menus/race_ui/RaceTexts.h"

namespace engine {
class Image;
}

namespace velmora {

/// One row of the rewards panel, whose number counts up while its bar fills, or drains if the row is inverted.
class RewardsElement : public engine::Component {
public:
    static void Describe(engine::Schema<RewardsElement>& p_schema);

    void SetAmount(int p_earned, int p_total);
    virtual void StartAnimation(float p_secondsPerStep, engine::Callback<> p_onDone);
    /// Stops the count, and shows where it would have ended.
    virtual void SkipAnimation();
    virtual bool HasEarnedGoodResult() const { return m_earnedAmount >= m_totalAmount; }
    void PlayGoodResultSoundIfDue() const;

protected:
    virtual void PlayIncrementSound();
    int EarnedAmount() const { return m_earnedAmount; }

private:
    engine::Routine PlayAnimation(float p_secondsPerStep, engine::Callback<> p_onDone);
    void ShowCount(int p_counted);
    void FillBar(int p_counted);

    engine::Handle<engine::Text> m_txtEarnedAmount;
    engine::Handle<engine::Text> m_txtTotalAmount;
    engine::Handle<engine::Object> m_goBright;
    engine::Handle<engine::Image> m_imgBar;
    bool m_isInverted = false;
    std::string m_incrementSound;
    std::string m_totalEarnedSound;

    int m_earnedAmount = 0;
    int m_totalAmount = 0;
};

/// The row of the prize for the finishing position. Below fifth place there is none, and the row says so.
class PositionRewardsElement : public RewardsElement {
public:
    static void Describe(engine::Schema<PositionRewardsElement>& p_schema);

    /// From 1.
    void SetPosition(int p_position);
    void StartAnimation(float p_secondsPerStep, engine::Callback<> p_onDone) override;
    void SkipAnimation() override;

private:
    void PlayIncrementSound() override;
    void ShowBottomBar(bool p_disqualified);

    int m_incrementSoundInterval = 2;  // steps
    std::vector<engine::Handle<engine::Object>> m_goPositions;
    engine::Handle<engine::Object> m_goDisqualified;
    engine::Handle<engine::Object> m_goScore;
    PositionFields m_anyPosition;

    int m_incrementCount = 0;
    bool m_wasDisqualified = false;
};

/// The row of the fuel that was left, where most of a tank is already a good result.
class FuelRewardsElement : public RewardsElement {
public:
    static void Describe(engine::Schema<FuelRewardsElement>& p_schema);

    bool HasEarnedGoodResult() const override { return EarnedAmount() >= m_goodResultThreshold; }

private:
    int m_goodResultThreshold = 7;  // tenths
};

}  // namespace velmora
