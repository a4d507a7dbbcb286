#include "menus/race_ui/RandomTipComponent.h"

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "progression/localization/TextLocalization.h"
#include "race/modes/GameMode.h"

namespace velmora {

void RandomTipComponent::Describe(engine::Schema<RandomTipComponent>& p_schema) {
    p_schema.Field("text", &RandomTipComponent::m_text).Required();
    p_schema.Field("min_range", &RandomTipComponent::MinRange);
    p_schema.Field("max_range", &RandomTipComponent::MaxRange);
}

std::string RandomTipComponent::DrawKey() const {
    const auto drawUpTo = [this](int p_last) { return engine::Random::Shared().Range(MinRange, p_last + 1); };
    return CurrentGameMode().DrawTipKey(drawUpTo, MaxRange);
}

void RandomTipComponent::ShowTip() {
    m_text->SetText(engine::ReplaceAll(TextLocalization::Localize(DrawKey()), "\n", " "));
}

}  // namespace velmora
