#include "menus/race_ui/RandomTipComponent.h"

#include "campaigns/driver/MarvekReferences.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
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
    const GameModeType mode = StaticData::SelectedGameMode();
    if (!IsDriverCampaign(mode)) {
        return fmt::format("tip_{}", drawUpTo(MaxRange));
    }
    const MarvekExtraTrackData& pools = *MarvekReferences::Instance()->ExtraTrackData;
    const bool isCareer = mode == GameModeType::MarvekCareer;
    const int ownCount = isCareer ? pools.TipsRangeStory : pools.TipsRangeChampionship;
    if (drawUpTo(ownCount + pools.TipsRangeBoth) > pools.TipsRangeBoth) {
        return fmt::format("dlc3_tip_{}_{}", isCareer ? "story" : "championship", drawUpTo(ownCount));
    }
    return fmt::format("dlc3_tip_both_{}", drawUpTo(pools.TipsRangeBoth));
}

void RandomTipComponent::ShowTip() {
    m_text->SetText(engine::ReplaceAll(TextLocalization::Localize(DrawKey()), "\n", " "));
}

}  // namespace velmora
