#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace velmora {

class MarvekCareerGameModeData;
struct MarvekCareerTimeline;
struct RaceTimelineEvent;
struct Race;

/// What the career's screens share: the chapter in play, its colours and the sounds between screens.
namespace CareerScreens {

/// The colour of each chapter, from the first.
engine::Color ChapterColor(int p_chapterIndex);
std::string_view ChapterColorText(int p_chapterIndex);

/// The current career, made when there is none (a screen opened from a test or a saved state).
MarvekCareerGameModeData& Career();
const MarvekCareerTimeline& Chapter(int p_chapterIndex);
const std::vector<std::shared_ptr<RaceTimelineEvent>>& RacesOfCurrentChapter();
/// The race item of a career race, or null.
std::shared_ptr<Race> RaceItem(std::string_view p_raceId);

/// The last "_" part of a race id, which names its circuit and flag.
std::string_view CircuitOf(std::string_view p_raceId);
/// "chapter1_monaco" gives "season1_monaco_chapter1": the key of the race's briefing.
std::string BriefingKeyOf(std::string_view p_raceId);
/// The best position stored for a career race, 99 when it was never finished.
int BestPositionOf(std::string_view p_raceId);

/// "MARVEK_PRADELL_SPLASH_1" for splash 0, and the story timeline that follows it.
std::string SplashState(int p_splashIndex);
std::string SplashPreviewState(int p_splashIndex);

/// Whether the race just played was the chapter's last, finished in the top five, and the chapter's end has not run.
/// In the last chapter it runs again while the ending is due and was never seen, so that a first fifth place cannot
/// use it up for good.
bool IsChapterEndDue();
/// The congratulation on the progress screen, stored as run.
void StartChapterEnd();

/// Silences what the pooled sounds are playing.
void ReturnAllSounds();
void StopSound(std::string_view p_name);
void PlayCampaignMusic();

}  // namespace CareerScreens

}  // namespace velmora
