#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class ClipPlayer;
class Text;
}  // namespace engine

namespace velmora {

/// Lists a career race's marks, with a check on each that is achieved.
class PradellsMarkInGame : public engine::Component {
public:
    static void Describe(engine::Schema<PradellsMarkInGame>& p_schema);
    /// Empty in a race without the panel.
    static engine::Handle<PradellsMarkInGame> Instance();

    void SetPradellsMarks();
    /// In a career race, brings the marks' panel up to date, as the pause does when it opens.
    static void RefreshInCareer();

protected:
    void OnEnable() override;

private:
    std::vector<engine::Handle<engine::Text>> m_pradellsMarksText;
    std::vector<engine::Handle<engine::Object>> m_pradellsMarksChecks;
};

/// Takes the reminder of the marks off the screen during the countdown.
class PradellsMarkOnCountDown : public engine::Component {
public:
    static void Describe(engine::Schema<PradellsMarkOnCountDown>& p_schema);

    void CallOutAnimationToPradellsMarkReminderUI();

private:
    engine::Handle<engine::ClipPlayer> m_outAnimation;
};

}  // namespace velmora
