#pragma once

#include <optional>

#include "ui/state/ViewConfiguration.h"

namespace Fenwold::UI::Base::Components {

/// Turns a view's coming and going into animator triggers, and tells the view when to switch on and off.
class ViewAnimatorComponent : public engine::Component {
public:
    struct PlayAnimationParameters {
        std::string FromState;
        std::string ToState;
    };

    /// An outro that is under way is completed first.
    void PlayIntroAnimation(const PlayAnimationParameters& p_change, bool p_useUnscaledTime);
    void PlayOutroAnimation(const PlayAnimationParameters& p_change, bool p_useUnscaledTime);
    void PlayInternalAnimation(const PlayAnimationParameters& p_change);
    bool IsPlayingHideAnimation() const { return m_isHiding; }

    void AbortIntro();
    void AbortOutro();
    void AbortTransition() { m_pendingTransition.reset(); }

    engine::Event<> IntroAnimationStarting;
    engine::Event<> OutroAnimationFinished;

protected:
    virtual void OnIntroAnimationStarting() { IntroAnimationStarting.Raise(); }
    virtual void OnOutroAnimationFinished() { OutroAnimationFinished.Raise(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    const Config::ViewConfiguration& Configuration() const { return *Get<Config::ViewConfiguration>(); }
    engine::Routine RunIntro(PlayAnimationParameters p_change, bool p_useUnscaledTime);
    engine::Routine RunOutro(PlayAnimationParameters p_change, bool p_useUnscaledTime);
    /// Sets the trigger of the first row that matches, and answers whether there was one to set.
    bool PlayTransition(const std::vector<Config::StateTrigger>& p_rows, const PlayAnimationParameters& p_change);
    void FinishOutro();

    engine::Tracked m_sequenceOwner;  // not the component: the sequences go on while the view is switched off
    engine::Operation m_intro;
    engine::Operation m_outro;
    bool m_isHiding = false;
    bool m_mustNotifyOutroFinished = false;
    std::optional<PlayAnimationParameters> m_pendingIntro;
    std::optional<PlayAnimationParameters> m_pendingTransition;
};

}  // namespace Fenwold::UI::Base::Components
