#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Graphic;
}  // namespace engine

namespace velmora {

/// The colour behind the campaign's screens: one for each chapter and difficulty, and the last for the rest.
enum class BgColor {
    None,
    Chapter1,
    Chapter2,
    Chapter3,
    Chapter4,
    Chapter5,
    ChampionshipEasy,
    ChampionshipMedium,
    ChampionshipHard
};

/// The colour of a state in a list of nine.
engine::Color ColorOf(const std::vector<engine::Color>& p_colors, BgColor p_state);
/// The chapter's or the difficulty's colour in the current mode, `None` in any other mode.
BgColor BgColorOfCurrentMode();

/// Tints a camera's background by the chapter or difficulty in play.
class MarvekBackgroundColor : public engine::Component {
public:
    static constexpr float kTweenSeconds = 0.2f;

    static void Describe(engine::Schema<MarvekBackgroundColor>& p_schema);

    static engine::Handle<MarvekBackgroundColor> Instance() { return s_instance; }
    /// Does nothing while there is none.
    static void UpdateColorOfInstance(BgColor p_state);

    void UpdateColor(BgColor p_state);

private:
    void OnCreate() override { s_instance = this; }
    void OnEnable() override;
    void OnDisable() override;

    static inline engine::Handle<MarvekBackgroundColor> s_instance;

    std::vector<engine::Color> m_colorList;
    engine::Handle<engine::Camera> m_bg;
    engine::Operation m_tween;
};

/// The same on a picture of the older canvas, at once.
class MarvekBackgroundColorOnOldUI : public engine::Component {
public:
    static void Describe(engine::Schema<MarvekBackgroundColorOnOldUI>& p_schema);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<engine::Color> m_colorList;
    engine::Handle<engine::Graphic> m_bg;
};

/// Shows the Portuguese logo in Portuguese and the other everywhere else.
class MarvekSetImageByLanguage : public engine::Component {
public:
    static void Describe(engine::Schema<MarvekSetImageByLanguage>& p_schema);

private:
    void OnEnable() override;

    engine::Handle<engine::Object> m_logoEn;
    engine::Handle<engine::Object> m_logoPt;
};

}  // namespace velmora
