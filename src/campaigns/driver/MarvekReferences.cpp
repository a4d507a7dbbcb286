/*
 * Loads the driver campaign's data and answers which race, timeline and strategy card are current.
 * The selected game mode decides the path: a championship race comes from the holder of the chosen
 * difficulty, a career race from the timeline of the current chapter. Both paths end in a
 * bounds-checked list lookup, so an index without an entry gives null. The data's rules are tested
 * apart from this, partly on loading and partly in the `Check` methods.
 */
#include "campaigns/driver/MarvekReferences.h"

#include "campaigns/driver/DriverGameModes.h"
#include "campaigns/driver/career/CareerContentCheck.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"
#include "menus/race_ui/RandomTipComponent.h"
#include "progression/StaticData.h"

namespace velmora {

namespace {

// Valid indices run from 0 to size - 1: with three cards, 2 gives the last one, while 3 and -1
// give null.
template <class T>
std::shared_ptr<T> AtOrNull(const std::vector<std::shared_ptr<T>>& p_list, int p_index) {
    // The test for a negative index has to come before the cast, which would turn -1 into a huge
    // unsigned number. `std::ssize` keeps the comparison signed.
    return p_index >= 0 && p_index < std::ssize(p_list) ? p_list[static_cast<std::size_t>(p_index)] : nullptr;
}

/// The slot's entry as the holder lists it, whichever race was drawn into the slot.
std::shared_ptr<RaceTimelineEvent> CurrentChampionshipEvent() {
    MarvekChampionshipGameModeData& mode = *MarvekChampionshipGameModeData::Instance();
    const auto holder = MarvekReferences::Instance()->GetChampionshipHolderByDifficulty(mode.SelectedDifficulty());
    // A difficulty other than easy, medium or hard has no holder. That is logged here, whereas an
    // event index outside the holder's list gives null silently.
    if (!holder) {
        engine::LogError("A championship race has no strategy cards until a difficulty is chosen");
        return nullptr;
    }
    return AtOrNull(holder->Races, mode.CurrentChampionshipEventIndex);
}

}  // namespace

void MarvekExtraTrackData::TrackExtraComponents::Describe(engine::Schema<TrackExtraComponents>& p_schema) {
    p_schema.Field("race_name", &TrackExtraComponents::RaceName).Required();
    p_schema.Field("flag_sprite", &TrackExtraComponents::FlagSprite);
}

void MarvekExtraTrackData::Describe(engine::Schema<MarvekExtraTrackData>& p_schema) {
    p_schema.Field("races_extra_components", &MarvekExtraTrackData::RacesExtraComponents);
    p_schema.Field("tips_range_both", &MarvekExtraTrackData::TipsRangeBoth);
    p_schema.Field("tips_range_story", &MarvekExtraTrackData::TipsRangeStory);
    p_schema.Field("tips_range_championship", &MarvekExtraTrackData::TipsRangeChampionship);
}

void MarvekExtraTrackData::OnLoaded(const engine::Node& p_source) {
    for (const TrackExtraComponents& track : RacesExtraComponents) {
        // Each entry counts itself, so a count of 1 is normal and 2 means a duplicate.
        // `GetTrackExtraComponentsByRaceName` stops at the first match, so a second entry under
        // the same name would never be found.
        if (std::ranges::count(RacesExtraComponents, track.RaceName, &TrackExtraComponents::RaceName) > 1) {
            p_source.Fail(fmt::format("\"{}\" is listed twice", track.RaceName));
        }
    }
}

void MarvekExtraTrackData::Check(engine::CheckReport& p_report) const {
    RandomTipComponent::CheckTipRange(RandomTipComponent::kDriverTipsBoth, 1, TipsRangeBoth, Where(), p_report);
    RandomTipComponent::CheckTipRange(RandomTipComponent::kDriverTipsStory, 1, TipsRangeStory, Where(), p_report);
    RandomTipComponent::CheckTipRange(RandomTipComponent::kDriverTipsChampionship, 1, TipsRangeChampionship, Where(),
                                      p_report);
}

MarvekExtraTrackData::TrackExtraComponents MarvekExtraTrackData::GetTrackExtraComponentsByRaceName(
    std::string_view p_raceName) const {
    // Names are compared exactly, including case. The caller gets a copy of the entry, or an empty
    // one whose `FlagSprite` is null, so the flag has to be tested before use.
    const auto found = std::ranges::find(RacesExtraComponents, p_raceName, &TrackExtraComponents::RaceName);
    if (found == RacesExtraComponents.end()) {
        engine::LogError("There is no [TrackExtraComponents] by the race name: {}", p_raceName);
        return {};
    }
    return *found;
}

void MarvekReferences::Describe(engine::Schema<MarvekReferences>& p_schema) {
    p_schema.Field("carrer_timelines", &MarvekReferences::CarrerTimelines).Required();
    // `CheckRace` dereferences this and the career's pilot list without a null test, so it depends
    // on both being there.
    p_schema.Field("extra_track_data", &MarvekReferences::ExtraTrackData).Required();
    p_schema.Field("championship_easy", &MarvekReferences::ChampionshipEasy).Required();
    p_schema.Field("championship_medium", &MarvekReferences::ChampionshipMedium).Required();
    p_schema.Field("championship_hard", &MarvekReferences::ChampionshipHard).Required();
    p_schema.Field("pilot_data_list", &MarvekReferences::CareerPilotDataList).Required();
    p_schema.Field("championship_pilot_data_list", &MarvekReferences::ChampionshipPilotDataList).Required();
}

std::shared_ptr<MarvekReferences> MarvekReferences::Instance() {
    return engine::Assets::Load<MarvekReferences>("MarvekReferences");
}

std::shared_ptr<MarvekChampionshipTracksHolder> MarvekReferences::GetChampionshipHolderByDifficulty(
    ChampionshipDifficulty p_difficulty) const {
    switch (p_difficulty) {
        case ChampionshipDifficulty::Easy:
            return ChampionshipEasy;
        case ChampionshipDifficulty::Medium:
            return ChampionshipMedium;
        case ChampionshipDifficulty::Hard:
            return ChampionshipHard;
        default:
            return nullptr;
    }
}

const MarvekCareerTimeline& MarvekReferences::GetCurrentTimeline() const {
    // `at` throws for a chapter index outside the list, and also for a negative one, which becomes
    // a huge number in the cast. The reference returned points into the loaded data, so it must
    // not outlive it.
    return *CarrerTimelines.at(static_cast<std::size_t>(MarvekCareerGameModeData::Instance()->CurrentChapterIndex()));
}

std::shared_ptr<RaceTimelineEvent> MarvekReferences::GetCurrentCareerEvent() const {
    // Tested first, so that the career mode's instance is not touched while another mode is
    // selected.
    if (StaticData::SelectedGameMode() != GameModeType::MarvekCareer) {
        return nullptr;
    }
    return AtOrNull(GetCurrentTimeline().GetAllRacesEvent(), MarvekCareerGameModeData::Instance()->CurrentEvent);
}

void MarvekReferences::Check(engine::CheckReport& p_report) const {
    // These rules compare races with flags and drivers from other assets, so they run from the
    // asset that holds them all.
    CheckCareerContent(*this, p_report);
}

std::shared_ptr<MarvekSeasonUpgrade> MarvekUpgradeApplier::GetCard(int p_cardIndex) {
    // Every mode but the championship takes the career path. `GetCurrentCareerEvent` returns null
    // unless the career is selected, and that is how the remaining modes end up without a card.
    const std::shared_ptr<RaceTimelineEvent> event = StaticData::SelectedGameMode() == GameModeType::MarvekChampionship
                                                         ? CurrentChampionshipEvent()
                                                         : MarvekReferences::Instance()->GetCurrentCareerEvent();
    return event ? AtOrNull(event->CardList, p_cardIndex) : nullptr;
}

}  // namespace velmora
