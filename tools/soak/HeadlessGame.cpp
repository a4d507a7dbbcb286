/*
 * Keeps a whole game inside the calling process and moves it on only when told to. The constructor
 * fixes the random seed and the clock, then builds the application and, on top of it, the driver
 * that steps it. Meanwhile the log listener gathers errors, which RequireNoErrors turns into a
 * Finding. Once Quit has run, nothing may step or drive the game again.
 */
#include "soak/HeadlessGame.h"

#include <algorithm>

#include "app/Game.h"
#include "core/startup/SplashScreenManager.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "progression/items/GameItemContainer.h"
#include "progression/items/PlayerItemContainer.h"
#include "progression/profile/UserProfilePersistence.h"
#include "progression/rules/PlayerItemValidator.h"
#include "soak/ChildProcess.h"

namespace velmora::soak {
namespace {

constexpr std::chrono::sys_days kFirstDay = std::chrono::year(2026) / 3 / 1;
constexpr int kMinutesInYear = 365 * 24 * 60;
constexpr int kLongestLaunch = 30 * engine::kStepsPerSecond;
constexpr double kWinningTime = 100.0;  // seconds

}  // namespace

HeadlessGame::HeadlessGame(engine::PlatformSettings p_settings, std::uint64_t p_seed,
                           const std::filesystem::path& p_ownContent)
    : m_listener(std::bind_front(&HeadlessGame::OnLog, this)) {
    engine::Random::Shared().Seed(p_seed);
    // Range leaves out its upper bound. A draw of 1440 minutes, for example, starts the game at
    // midnight on 2 March 2026.
    engine::WallClock::Simulate(kFirstDay + std::chrono::minutes(engine::Random(p_seed).Range(0, kMinutesInYear)));
    RegisterEverything();
    std::vector<std::filesystem::path> roots = ContentRoots();
    if (!p_ownContent.empty()) {
        roots.insert(roots.begin(), p_ownContent);
    }
    p_settings.headless = true;
    m_application.emplace(std::move(p_settings), std::move(roots));
    m_driver.emplace(*m_application, p_seed);
}

void HeadlessGame::OnLog(engine::LogLevel p_level, std::string_view p_text) {
    // Counted before the test below, and never reset: after one failed write, later "Not able to
    // save" errors are excused too.
    m_failedWrites += engine::Contains(p_text, "can't be written") ? 1 : 0;
    // A save that the disk refused is no fault of the game's.
    const bool blamesDisk = m_failedWrites > 0 && engine::Contains(p_text, "Not able to save");
    if (p_level == engine::LogLevel::Error && !blamesDisk) {
        m_errors.emplace_back(p_text);
    }
}

void HeadlessGame::Launch() {
    StartGame();
    for (int left = kLongestLaunch; !SplashScreenManager::HasPlayed(); --left) {
        if (left == 0) {
            // A logged error says more than the time-out, so it is thrown first.
            RequireNoErrors();
            throw Finding("the title never came up");
        }
        Step();
    }
}

void HeadlessGame::Drive(std::string_view p_script) {
    for (const std::string& line : engine::Split(p_script, '\n')) {
        m_driver->RunLine(line);
    }
}

void HeadlessGame::Step(int p_count) {
    for (int step = 0; step < p_count; ++step) {
        m_driver->Step();
    }
}

void HeadlessGame::WinRaces(int p_count, bool p_withEveryCoin) {
    for (int won = 0; won < p_count; ++won) {
        // Looked up anew each round, so that a race opened by the last win can be found. With none
        // left unraced, a larger count simply ends here.
        const auto open = PlayerItemContainer::Instance().GetPlayerItemsByType<PlayerRace>();
        const auto next = std::ranges::find(open, 0, &PlayerRace::BestPosition);
        if (next == open.end()) {
            return;
        }
        PlayerRace& record = **next;
        const std::shared_ptr<Race> race = GameItemContainer::Instance().GetRaceById(record.BaseGameItemId);
        record.TimesRaced = record.BestPosition = 1;
        record.BestTime = kWinningTime;
        record.TokensCollected = race->TokenPrize;
        record.CoinsCollected = p_withEveryCoin ? race->NumberOfCoins : race->NumberOfCoins / 2;
        record.HasProScore = p_withEveryCoin;
        PlayerItemValidator::Validate(false);
        UserProfilePersistence::Instance().UpdateCongratulations(race->CupId);
    }
}

void HeadlessGame::Quit() {
    // The driver was built on the application, so it goes first. Checking afterwards also catches
    // errors logged during the shutdown.
    m_driver.reset();
    m_application.reset();
    RequireNoErrors();
}

void HeadlessGame::RequireNoErrors() const {
    if (!m_errors.empty()) {
        throw Finding("an error was logged: " + m_errors.front());
    }
}

}  // namespace velmora::soak
