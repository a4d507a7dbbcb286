#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace velmora {

class GameMode;
enum class GameModeType;
struct MarvekPilot;
struct Race;
struct RaceTimelineEvent;

enum class CoinTypeEnum { None, Default, Boost, Golden };

/// The choices that menus hand to races, and races hand back to menus. None of it is saved.
class StaticData {
public:
    /// The driver campaign's choices.
    struct Marvek {
        static inline std::shared_ptr<MarvekPilot> SelectedMarvekPilot;
        static inline std::shared_ptr<RaceTimelineEvent> SelectedRaceEvent;
        static inline std::shared_ptr<RaceTimelineEvent> LastPlayedRaceEvent;
        static inline bool ShowingMarvekCareerSplashScreensAfterRace = false;
        static inline bool BackFromMarvekCredits = false;
        static inline bool RaceIsOnRainEnvironment = false;
        static inline bool CareerAchievementPerfectStart = false;
        static inline bool CareerAchievementGetAllCoins = false;
        static inline int CurrentSplashNumber = 0;
        static inline int SelectedCardIndex = 0;
        static inline bool FinishedAChampionship = false;
        static inline int LastEventPlayedIndex = 0;
        static inline bool IsCongratulations = false;
        static inline bool OutOfFuel = false;
    };

    /// The car that the player drives next, and its paint. The id is empty until a screen chooses one.
    static inline std::string CarId;
    static inline int CarColorIndex = 0;
    static inline bool UpdateCarSelectSorting = false;

    static inline bool IsLoadingCredits = false;
    static inline std::string CongratulationsCupId;
    static inline std::string QuellinDLCCupSelected;
    static inline bool HasSeenWhatIsNew = false;
    /// The window's width over its height, kept current by the menus' `CameraAspectFollower`.
    static inline float CameraAspectRatio = 16.0f / 9.0f;
    static inline CoinTypeEnum CoinType = CoinTypeEnum::Default;
    static inline bool AlreadyUseBoost = false;

    /// The world-tour race that the chosen challenge is run on, and the challenge's place among the day's four.
    static inline std::string ChallengeRaceToLoad;
    static inline int ChallengeRaceIndex = 0;
    static inline std::string CurrentDailyChallengePrizeSkinID;
    static inline bool JustUnlockedChallengeSkin = false;

    // Where the main menu opens next. It clears the flag that it obeys.
    static inline bool ComingBackToWeeklyChallenges = false;
    /// Set by a campaign's race that leads back to the main menu: the screen of the campaign to open on.
    static inline std::function<std::string()> ComingBackToCampaign;
    static inline bool ComingBackFromPopup = false;
    static inline std::string PopupRedirect;

    /// The race to load, or null.
    static const std::shared_ptr<Race>& GetRace() { return s_race; }
    static void SetRace(std::shared_ptr<Race> p_race);
    static bool MirrorMode();

    /// Never null: the world tour is the mode until a screen sets another.
    static const std::shared_ptr<GameMode>& GameModeData();
    static void SetGameModeData(std::shared_ptr<GameMode> p_mode);
    static GameModeType SelectedGameMode();

    static int SelectedWeeklyChallenge() { return s_selectedWeeklyChallenge; }
    static void SetSelectedWeeklyChallenge(int p_challenge);

    // Editions that this build is not.
    static constexpr bool IsBrennixBuild() { return false; }
    static constexpr bool IsEpicGamesStoreBuild() { return false; }
    static constexpr bool IsAssetBundlesEnabled() { return false; }

    static void Log(std::string_view p_text);

private:
    static inline std::shared_ptr<Race> s_race;
    static inline std::shared_ptr<GameMode> s_gameMode;
    static inline int s_selectedWeeklyChallenge = 0;
};

enum class DLCTypeEnum { None, Lumbrae, Pendrix, Glintmoor, OstrelDLC, BriscaDLC, Count };

namespace DLCsUsefulData {

/// The id of an add-on campaign's first cup. Throws for `None` and `Count`.
std::string GetCupId(DLCTypeEnum p_type);

}  // namespace DLCsUsefulData

}  // namespace velmora
