#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace velmora {

/// Shows another tip each time the loading screen appears. The driver campaign has tips of its own.
class RandomTipComponent : public engine::Component {
public:
    /// The key prefixes of the tour's tips and of the driver campaign's three pools.
    static constexpr std::string_view kTourTips = "tip_";
    static constexpr std::string_view kDriverTipsBoth = "dlc3_tip_both_";
    static constexpr std::string_view kDriverTipsStory = "dlc3_tip_story_";
    static constexpr std::string_view kDriverTipsChampionship = "dlc3_tip_championship_";

    static void Describe(engine::Schema<RandomTipComponent>& p_schema);

    /// Reports each key from the prefix followed by `p_first` to the prefix followed by `p_last` that lacks a text
    /// in any language, so that no loading screen can draw a missing one.
    static void CheckTipRange(std::string_view p_prefix, int p_first, int p_last, const engine::Location& p_where,
                              engine::CheckReport& p_report);

    void Check(engine::CheckReport& p_report) const override;

    /// The numbers of the general tips, both included.
    int MinRange = 1;
    int MaxRange = 1;

private:
    void OnEnable() override { ShowTip(); }
    void OnStart() override { ShowTip(); }
    void ShowTip();
    std::string DrawKey() const;

    engine::Handle<engine::Text> m_text;
};

}  // namespace velmora
