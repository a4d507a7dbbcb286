#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class ClipPlayer;
}

namespace velmora {

/// A slideshow of cards, each with the clips "card_in" and "card_out". After the last one comes the map.
class EasterEggView : public engine::Component {
public:
    static void Describe(engine::Schema<EasterEggView>& p_schema);

    void ShowFirst();
    /// Ignored until the first card has appeared, and while the cards are changing.
    void ShowNext();
    /// Likewise, with the cards' moves played in reverse. The first card has none before it.
    void ShowPrevious();

private:
    bool IsAtRest() const { return m_shownFirst && !m_transition.IsRunning(); }
    engine::Routine ChangeTo(std::size_t p_index);

    std::vector<engine::Handle<engine::ClipPlayer>> m_cards;
    std::size_t m_currentIndex = 0;
    bool m_shownFirst = false;
    engine::Operation m_transition;
};

/// Starts the slideshow, and passes the scene's buttons on to it.
class EasterEggController : public engine::Component {
public:
    static void Describe(engine::Schema<EasterEggController>& p_schema);

    void ClickedNext() const;
    static void ClickedBack();

private:
    void OnStart() override;

    engine::Handle<EasterEggView> m_view;  // by default, the one on this object
};

}  // namespace velmora
