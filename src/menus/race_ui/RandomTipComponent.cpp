/*
 * Puts a localised tip on the text as a single line, with the key drawn through the current game
 * mode. The content check walks the same MinRange and MaxRange beforehand and reports keys without
 * a text, so a change to the range affects both.
 */
#include "menus/race_ui/RandomTipComponent.h"

#include "engine/assets/CheckReport.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "progression/localization/TextLocalization.h"
#include "progression/modes/GameMode.h"

namespace velmora {

void RandomTipComponent::Describe(engine::Schema<RandomTipComponent>& p_schema) {
    p_schema.Field("text", &RandomTipComponent::m_text).Required();
    p_schema.Field("min_range", &RandomTipComponent::MinRange);
    p_schema.Field("max_range", &RandomTipComponent::MaxRange);
}

void RandomTipComponent::CheckTipRange(std::string_view p_prefix, int p_first, int p_last,
                                       const engine::Location& p_where, engine::CheckReport& p_report) {
    const std::vector<std::string>& languages = TextLocalization::AvailableLanguages();
    // Both ends are included, and a last number below the first checks nothing.
    for (int number = p_first; number <= p_last; ++number) {
        const std::string key = fmt::format("{}{}", p_prefix, number);
        const std::vector<std::string>* texts = TextLocalization::GetAll(key);
        // A key that no table has gets one report here, instead of one more for each language.
        if (!texts) {
            p_report.Add(p_where, fmt::format("the tips from {0}{1} to {0}{2} name \"{3}\", which no table of "
                                              "content/texts has: add its text, or lower the count",
                                              p_prefix, p_first, p_last, key));
            continue;
        }
        for (std::size_t column = 0; column < languages.size(); ++column) {
            // Columns follow the order of the languages. A row may be shorter than that list, so
            // its size is tested before the index is used.
            if (column >= texts->size() || (*texts)[column].empty()) {
                p_report.Add(p_where, fmt::format("the tip \"{}\" has no text in \"{}\"", key, languages[column]));
            }
        }
    }
}

void RandomTipComponent::Check(engine::CheckReport& p_report) const {
    CheckTipRange(kTourTips, MinRange, MaxRange, Where(), p_report);
}

std::string RandomTipComponent::DrawKey() const {
    // The added 1 makes the last number itself drawable: 1 to 3 asks for Range(1, 4). Whatever
    // last number the mode passes, the draw starts at MinRange.
    const auto drawUpTo = [this](int p_last) { return engine::Random::Shared().Range(MinRange, p_last + 1); };
    return CurrentGameMode().DrawTipKey(drawUpTo, MaxRange);
}

void RandomTipComponent::ShowTip() {
    m_text->SetText(engine::ReplaceAll(TextLocalization::Localize(DrawKey()), "\n", " "));
}

}  // namespace velmora
