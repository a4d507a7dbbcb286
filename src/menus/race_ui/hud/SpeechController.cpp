/*
 * Picks the driver's lines and shows them in a speech bubble at the left or right of the screen.
 * Race and car events, and a timer for random lines, all end in SpeechController::DisplayMessage,
 * which drops the request unless the settings, the view, the delay and a chance roll let it pass.
 * It then takes a key out of the stock for that kind and hands it to SpeechView, which asks the
 * controller back for the side. Initialize fills the stocks, and until then they are empty and
 * nothing is said.
 */
#include "menus/race_ui/hud/SpeechController.h"

#include "core/roots/GxApplication.h"
#include "core/time/TimeManager.h"
#include "engine/base/Random.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "menus/race_ui/UIManager.h"
#include "progression/localization/TextLocalization.h"
#include "progression/modes/GameMode.h"
#include "progression/profile/EInputType.h"
#include "progression/profile/UserProfile.h"
#include "progression/profile/UserProfilePersistence.h"
#include "race/GameManager.h"
#include "race/cars/PlayerCar.h"
#include "race/views/PlayerCarTrackView.h"
#include "ui/widgets/UIAnimationComponent.h"

namespace velmora {
namespace {

constexpr const char* kBubbleClip = "pop_up_in";
constexpr float kShownSeconds = 2.0f;
// Counted from the start of the closing clip, so the view stays busy for three seconds in all.
constexpr float kSilenceAfterSeconds = 1.0f;

constexpr int RANDOM_SPEECH_COUNT = 5;
constexpr int NITRO_SPEECH_COUNT = 2;
constexpr int CRASH_SPEECH_COUNT = 3;
constexpr int OVERTAKE_SPEECH_COUNT = 3;

/// In the order of `SpeechType`. A kind with one line has no number in its key.
struct LineKind {
    std::string_view Name;
    int Count;
};
constexpr std::array<LineKind, SpeechController::kSpeechTypeCount> kLineKinds = {{{"random", RANDOM_SPEECH_COUNT},
                                                                                  {"nitro", NITRO_SPEECH_COUNT},
                                                                                  {"out_of_nitros", 1},
                                                                                  {"crash", CRASH_SPEECH_COUNT},
                                                                                  {"overtake", OVERTAKE_SPEECH_COUNT},
                                                                                  {"first_place", 1}}};

}  // namespace

void SpeechView::Describe(engine::Schema<SpeechView>& p_schema) {
    p_schema.Field("left_speech", &SpeechView::m_leftSpeech).Required();
    p_schema.Field("right_speech", &SpeechView::m_rightSpeech).Required();
    p_schema.Field("txt_left", &SpeechView::m_txtLeft).Required();
    p_schema.Field("txt_right", &SpeechView::m_txtRight).Required();
}

// The controller refuses new lines while the flag is set, so disabling the view clears it at once
// and does not rely on HideLater reaching its end.
void SpeechView::OnDisable() {
    BaseView::OnDisable();
    m_isShowingMessage = false;
}

void SpeechView::DisplayMessage(const std::string& p_key) {
    // The classic schemes keep the bubble away from the steering thumb.
    const EInputType scheme = UserProfilePersistence::Instance().GetInputType();
    const bool ownSideIsRight =
        ControllerAs<SpeechController>()->GetSpeechSide(p_key) == SpeechController::SpeechSide::Right;
    // Classic1 forces the right bubble and Classic2 the left, whatever the key. Only the other
    // schemes follow the controller's list of right-hand keys.
    const bool isRight = scheme == EInputType::Classic1 || (scheme != EInputType::Classic2 && ownSideIsRight);

    (isRight ? m_txtRight : m_txtLeft)->SetText(TextLocalization::Localize(p_key));
    const engine::Handle<UIAnimationComponent> bubble = isRight ? m_rightSpeech : m_leftSpeech;
    // Switching off and on again makes the bubble go through a fresh activation, even if it was
    // still active.
    bubble->GetObject().SetActive(false);
    bubble->GetObject().SetActive(true);
    bubble->PlayForward1x(kBubbleClip);
    m_isShowingMessage = true;
    Start(HideLater(bubble));
}

// Takes the handle by value because the routine outlives the DisplayMessage call that started it.
// The flag falls only after the extra second of silence, so a new line can't reuse the bubble
// while this routine still has to close it.
engine::Routine SpeechView::HideLater(engine::Handle<UIAnimationComponent> p_bubble) {
    co_await engine::Seconds(kShownSeconds);
    p_bubble->PlayBackward1xAndDeactivate(kBubbleClip);
    co_await engine::Seconds(kSilenceAfterSeconds);
    m_isShowingMessage = false;
}

void SpeechController::Describe(engine::Schema<SpeechController>& p_schema) {
    p_schema.Field("min_delay_between_speeches", &SpeechController::m_minDelayBetweenSpeeches);
    // SayRandomLines waits this long on each turn of an endless loop, so it has to be above zero.
    p_schema.Field("seconds_between_random_speeches", &SpeechController::m_secondsBetweenRandomSpeeches).Positive();
    p_schema.Field("random_chance", &SpeechController::m_randomChance);
    p_schema.Field("nitro_chance", &SpeechController::m_nitroChance);
    p_schema.Field("out_of_nitro_chance", &SpeechController::m_outOfNitroChance);
    p_schema.Field("crash_chance", &SpeechController::m_crashChance);
    p_schema.Field("overtake_chance", &SpeechController::m_overtakeChance);
    p_schema.Field("first_place_chance", &SpeechController::m_firstPlaceChance);
    p_schema.Field("right_speech_keys", &SpeechController::m_rightSpeechKeys);
}

std::string_view SpeechController::Path() const {
    return UIManager::ViewPath::SpeechView;
}

// Numbers start at 1 and follow the name directly. For a car id "abc", Nitro gives
// "speech_abc_nitro1" and "speech_abc_nitro2", while OutOfNitros gives just
// "speech_abc_out_of_nitros". In the career the car id is ignored, and Nitro gives
// "career_speech_f1_nitro1" and "career_speech_f1_nitro2".
std::vector<std::string> SpeechController::KeysFor(SpeechType p_type, std::string_view p_carId, bool p_isCareer) {
    const LineKind& kind = kLineKinds.at(static_cast<std::size_t>(p_type));
    const std::string stem =
        p_isCareer ? fmt::format("career_speech_f1_{}", kind.Name) : fmt::format("speech_{}_{}", p_carId, kind.Name);
    std::vector<std::string> keys;
    for (int number = 1; number <= kind.Count; ++number) {
        keys.push_back(kind.Count == 1 ? stem : stem + std::to_string(number));
    }
    return keys;
}

// Both the game and the player's car are dereferenced without a check, so they must exist by now.
// The stocks are filled anew for every kind, which also brings back lines already said.
void SpeechController::Initialize() {
    GameManager& game = *GxApplication::Instance()->Game();
    PlayerCar& car = *game.GetPlayerCar();
    game.OnOvertake.Add(this, [this] { DisplayMessage(SpeechType::Overtake); });
    game.onPlayerChangePosition.Add(this, [this](int p_position) {
        if (p_position == 1) {
            DisplayMessage(SpeechType::FirstPlace);
        }
    });
    car.OnNitro.Add(this, [this](int /*p_remainingUses*/) { DisplayMessage(SpeechType::Nitro); });
    car.OnNitroFail.Add(this, [this] { DisplayMessage(SpeechType::OutOfNitros); });
    car.OnCarCollision.Add(this, [this] { DisplayMessage(SpeechType::Crash); });

    const bool isCareer = CurrentGameMode().IsCareerChapter();
    for (std::size_t type = 0; type < kSpeechTypeCount; ++type) {
        m_availableSpeechKeys.at(type) =
            KeysFor(static_cast<SpeechType>(type), car.PlayerView()->CarModelId(), isCareer);
    }
    Start(SayRandomLines());
}

// Waits before the first try, so no random line comes at the very start. A turn in which the car
// isn't accelerating is skipped and not made up for later.
engine::Routine SpeechController::SayRandomLines() {
    while (true) {
        co_await engine::Seconds(m_secondsBetweenRandomSpeeches);
        if (const auto root = GxApplication::Instance(); root && root->Game()->GetPlayerCar()->IsAccelerating()) {
            DisplayMessage(SpeechType::Random);
        }
    }
}

SpeechController::SpeechSide SpeechController::GetSpeechSide(std::string_view p_key) const {
    return std::ranges::find(m_rightSpeechKeys, p_key) != m_rightSpeechKeys.end() ? SpeechSide::Right
                                                                                  : SpeechSide::Left;
}

float SpeechController::ChanceOf(SpeechType p_type) const {
    // The order must match SpeechType, since the type's value is the index.
    const std::array chances{m_randomChance, m_nitroChance,    m_outOfNitroChance,
                             m_crashChance,  m_overtakeChance, m_firstPlaceChance};
    return chances.at(static_cast<std::size_t>(p_type));
}

void SpeechController::DisplayMessage(SpeechType p_type) {
    // These tests come first because the view is used only once it is known to exist. A request
    // that fails here is lost, not queued: if an overtake has just brought up a line, a
    // first-place line right after it is dropped.
    if (!UserProfilePersistence::Instance().GetUserProfile()->SpeechOn ||
        GxApplication::Instance()->Game()->HasResultShown() || !View() || !IsVisible() || View()->IsShowingMessage()) {
        return;
    }
    std::vector<std::string>& keys = m_availableSpeechKeys.at(static_cast<std::size_t>(p_type));
    engine::Random& random = engine::Random::Shared();
    // The delay runs from the start of the last line, and a delay of zero turns this test off. As
    // m_lastSpeechTime begins at 0, the default of 4 also keeps the first four seconds of game
    // time silent. The roll comes last, and a failed one neither uses up a line nor restarts the
    // delay.
    if (TimeManager::time() - m_lastSpeechTime < m_minDelayBetweenSpeeches || keys.empty() ||
        random.Value() > ChanceOf(p_type)) {
        return;
    }
    const auto chosen = keys.begin() + random.Range(0, static_cast<int>(keys.size()));
    // The text has to be moved out before erase destroys the element. Erasing it is what keeps a
    // line from being said twice.
    const std::string key = std::move(*chosen);
    keys.erase(chosen);
    m_lastSpeechTime = TimeManager::time();
    View()->DisplayMessage(key);
}

}  // namespace velmora
