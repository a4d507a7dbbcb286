/*
 * Holds the rules the career screens share: which chapter is in play, how race ids turn into text
 * keys, and when a chapter's end is due. The functions keep no state of their own; they read the
 * career mode data, the last played race and the profile's save on each call. IsChapterEndDue only
 * asks, while StartChapterEnd opens the progress screen and stores that the end has run, so
 * callers ask first and start second. The sound helpers do nothing when the sound library, its
 * pool or the audio manager is absent.
 */
#include "campaigns/driver/screens/CareerScreens.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "audio/AudioManager.h"
#include "campaigns/driver/DriverGameModes.h"
#include "campaigns/driver/MarvekReferences.h"
#include "campaigns/driver/career/MarvekCareerSaveData.h"
#include "core/sound/Sonvale.h"
#include "core/sound/SonvalePool.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "progression/items/GameItems.h"
#include "progression/profile/UserProfilePersistence.h"
#include "ui/screens/UIStateManager.h"
#include "ui/screens/UIStates.h"

namespace velmora::CareerScreens {

namespace {

constexpr std::array<std::string_view, 5> kChapterColors = {"#006ABA", "#4F5E6B", "#CF3642", "#FFBB00", "#36B864"};
// Worse than any place the limits below accept, so a race without a record fails them without a
// test of its own.
constexpr int kNeverFinished = 99;
constexpr int kLastChapterIndex = 4;
constexpr int kLastPlaceThatEndsAChapter = 5;
constexpr int kLastPlaceThatEndsTheCareer = 4;

/// "#rrggbb", which the table above holds.
engine::Color ColorOfHex(std::string_view p_hex) {
    // Parsing starts after the "#". "#006ABA" gives 0x006ABA, so red is 0, green 106 / 255 (about
    // 0.42) and blue 186 / 255 (about 0.73).
    std::uint32_t bits = 0;
    std::from_chars(p_hex.data() + 1, p_hex.data() + p_hex.size(), bits, 16);
    const auto channel = [bits](int p_shift) { return static_cast<float>((bits >> p_shift) & 0xffu) / 255.0f; };
    return {channel(16), channel(8), channel(0), 1.0f};
}

}  // namespace

std::string_view ChapterColorText(int p_chapterIndex) {
    // An index outside 0 to 4 takes the nearest chapter's colour: -1 gives the first and 7 the
    // last.
    return kChapterColors.at(static_cast<std::size_t>(std::clamp(p_chapterIndex, 0, 4)));
}

engine::Color ChapterColor(int p_chapterIndex) {
    return ColorOfHex(ChapterColorText(p_chapterIndex));
}

MarvekCareerGameModeData& Career() {
    // The new data is registered before it is read back, because the reference returned is to the
    // registered instance and not to a local object.
    if (!MarvekCareerGameModeData::Instance()) {
        StaticData::SetGameModeData(std::make_shared<MarvekCareerGameModeData>());
    }
    return *MarvekCareerGameModeData::Instance();
}

const MarvekCareerTimeline& Chapter(int p_chapterIndex) {
    // Unlike the colours, the index is not clamped here: one outside the list throws from at().
    return *MarvekReferences::Instance()->CarrerTimelines.at(static_cast<std::size_t>(p_chapterIndex));
}

const std::vector<std::shared_ptr<RaceTimelineEvent>>& RacesOfCurrentChapter() {
    return Chapter(Career().CurrentChapterIndex()).GetAllRacesEvent();
}

std::shared_ptr<Race> RaceItem(std::string_view p_raceId) {
    return GameItemContainer::MarvekInstance().GetGameItem<Race>(p_raceId);
}

std::string_view CircuitOf(std::string_view p_raceId) {
    // Cuts at the last "_", so "chapter1_monaco" gives "monaco" and an id without "_" comes back
    // whole. The result is a view into the argument and must not outlive it.
    const std::size_t cut = p_raceId.rfind('_');
    return cut == std::string_view::npos ? p_raceId : p_raceId.substr(cut + 1);
}

std::string BriefingKeyOf(std::string_view p_raceId) {
    // Cuts at the first "_", unlike CircuitOf, so "a_b_c" gives "season1_b_c_a".
    const std::size_t cut = p_raceId.find('_');
    if (cut == std::string_view::npos) {
        return "season1_" + std::string(p_raceId);
    }
    return "season1_" + std::string(p_raceId.substr(cut + 1)) + "_" + std::string(p_raceId.substr(0, cut));
}

int BestPositionOf(std::string_view p_raceId) {
    const std::shared_ptr<PlayerRace> record = MarvekCareerSaveData::GetRaceSave(p_raceId);
    return record ? record->BestPosition : kNeverFinished;
}

std::string SplashState(int p_splashIndex) {
    return "MARVEK_PRADELL_SPLASH_" + std::to_string(p_splashIndex + 1);
}

std::string SplashPreviewState(int p_splashIndex) {
    return "MARVEK_PRADELL_SPLASH_PREVIEW_" + std::to_string(p_splashIndex + 1);
}

bool IsChapterEndDue() {
    const std::shared_ptr<RaceTimelineEvent>& last = StaticData::Marvek::LastPlayedRaceEvent;
    // The index counts from 0: in a chapter of six races only index 5 passes.
    if (!last || StaticData::Marvek::LastEventPlayedIndex + 1 != std::ssize(RacesOfCurrentChapter())) {
        return false;
    }
    const int best = BestPositionOf(last->RaceName);
    if (best < 1 || best > kLastPlaceThatEndsAChapter) {
        return false;
    }
    const int chapter = Career().CurrentChapterIndex();
    const MarvekCareerSaveData& save = *UserProfilePersistence::Instance().GetUserProfile()->MarvekCareerSaveData;
    if (!save.IsTheFirstTimePlayingLastRace(chapter)) {
        return true;
    }
    return chapter == kLastChapterIndex && best <= kLastPlaceThatEndsTheCareer && !save.HasSeenMarvekCredits;
}

void StartChapterEnd() {
    // Set before the state change, so that the progress screen finds it already true when it
    // opens.
    StaticData::Marvek::IsCongratulations = true;
    UIStateManager::ChangeState(UIStates::MarvekCareerChapterProgression);
    UserProfilePersistence::Instance().GetUserProfile()->MarvekCareerSaveData->SetIsLastChapterRacePlayed(
        Career().CurrentChapterIndex(), true);
    UserProfilePersistence::Instance().CommitProfile();
}

void ReturnAllSounds() {
    if (const auto library = Sonvale::Instance(); library && library->AudioPool()) {
        library->AudioPool()->ReturnAllInstanceInUseToPool();
    }
}

void StopSound(std::string_view p_name) {
    if (const auto library = Sonvale::Instance(); library && library->AudioPool()) {
        library->AudioPool()->StopSfxByName(p_name);
    }
}

void PlayCampaignMusic() {
    if (const engine::Handle<AudioManager> audio = AudioManager::Instance()) {
        audio->PlayMarvekMusic();
    }
}

}  // namespace velmora::CareerScreens
