/*
 * Declares the end-of-cup screen, built from two small reusable groups of widgets: a score card
 * and a cup status. Each group describes its own fields, so the view can hold several of them by
 * value.
 */
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace velmora {

/// Celebrates the cup that `StaticData::CongratulationsCupId` names, once.
class CongratulationsView : public engine::Component {
public:
    static void Describe(engine::Schema<CongratulationsView>& p_schema);

private:
    /// So many of so many.
    struct ScoreCard {
        static void Describe(engine::Schema<ScoreCard>& p_schema);
        // The key is localized inside; callers pass it raw.
        void Show(std::string_view p_titleKey, int p_amount, int p_total) const;

        engine::Handle<engine::Text> Title;
        engine::Handle<engine::Text> Amount;
        engine::Handle<engine::Text> Total;
    };

    /// The words and the confetti for one degree of success.
    struct CupStatus {
        static void Describe(engine::Schema<CupStatus>& p_schema);
        void SetShown(bool p_shown) const;
        // Leaves visibility alone, so it may be called on a hidden status.
        void Fill(std::string_view p_nameKey, std::string_view p_cupName, std::string_view p_descriptionKey) const;

        engine::Handle<engine::Object> Parent;
        engine::Handle<engine::Object> Particles;
        engine::Handle<engine::Text> CupName;
        engine::Handle<engine::Text> CupDescription;
    };

    // The public part is only Describe; all the work starts from here.
    void OnStart() override;

    engine::Handle<engine::Text> m_title;
    engine::Handle<engine::Text> m_coinCount;
    ScoreCard m_trophies;
    ScoreCard m_proScores;
    ScoreCard m_cars;
    ScoreCard m_upgrades;
    // OnStart shows exactly one of these two.
    CupStatus m_finished;
    CupStatus m_completed100;
};

}  // namespace velmora
