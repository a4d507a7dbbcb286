#pragma once

#include <array>
#include <string>
#include <vector>

#include "menus/race_ui/BaseController.h"

namespace engine {
class Text;
}

namespace velmora {

class UIAnimationComponent;

/// The two speech bubbles, one at each side of the screen.
class SpeechView : public BaseView {
public:
    static void Describe(engine::Schema<SpeechView>& p_schema);

    void DisplayMessage(const std::string& p_key);
    bool IsShowingMessage() const { return m_isShowingMessage; }

private:
    void OnDisable() override;
    engine::Routine HideLater(engine::Handle<UIAnimationComponent> p_bubble);

    engine::Handle<UIAnimationComponent> m_leftSpeech;
    engine::Handle<UIAnimationComponent> m_rightSpeech;
    engine::Handle<engine::Text> m_txtLeft;
    engine::Handle<engine::Text> m_txtRight;
    bool m_isShowingMessage = false;
};

/// Now and then has the driver say a line that suits the moment. Each car has its own, and none is said twice.
class SpeechController : public PanelController<SpeechView> {
public:
    enum class SpeechType { Random, Nitro, OutOfNitros, Crash, Overtake, FirstPlace };
    enum class SpeechSide { Left, Right };
    static constexpr std::size_t kSpeechTypeCount = 6;

    static void Describe(engine::Schema<SpeechController>& p_schema);
    /// The keys of one kind of line; the driver career has one set for every car.
    static std::vector<std::string> KeysFor(SpeechType p_type, std::string_view p_carId, bool p_isCareer);

    /// Once the player's car exists.
    void Initialize();
    SpeechSide GetSpeechSide(std::string_view p_key) const;
    /// Says a line if the settings, the time since the last one and chance allow.
    void DisplayMessage(SpeechType p_type);

private:
    std::string_view Path() const override;
    engine::Routine SayRandomLines();
    float ChanceOf(SpeechType p_type) const;

    float m_minDelayBetweenSpeeches = 4.0f;        // seconds of game time
    float m_secondsBetweenRandomSpeeches = 10.0f;  // of engine time
    float m_randomChance = 0.08f;
    float m_nitroChance = 0.3f;
    float m_outOfNitroChance = 1.0f;
    float m_crashChance = 0.1f;
    float m_overtakeChance = 0.1f;
    float m_firstPlaceChance = 0.3f;
    std::vector<std::string> m_rightSpeechKeys;

    std::array<std::vector<std::string>, kSpeechTypeCount> m_availableSpeechKeys;
    float m_lastSpeechTime = 0.0f;
};

}  // namespace velmora
