#pragma once

#include <string>

#include "ui/screens/ViewController.h"

namespace engine {
class Text;
}

namespace velmora {

/// Stands the car that the day's prize belongs to, in that paint, in the place of its object's first child.
class DailyChallengesMiniCarPreview : public engine::Component {
public:
    /// A skin of no known car changes nothing.
    void ChangePrizeCarMesh(const std::string& p_skinId);

private:
    void OnCreate() override;
    void OnEnable() override;

    engine::Handle<engine::Object> m_model;
};

/// Shows the day's prize, as just won or as still to be won.
class WeeklyChallengesPrizeView : public ViewController {
public:
    static void Describe(engine::Schema<WeeklyChallengesPrizeView>& p_schema);

    void OnBackButtonClick() override;

private:
    void OnEnable() override;

    engine::Handle<engine::Object> m_lockedPrizeUI;
    engine::Handle<engine::Object> m_unlockedPrizeUI;
    engine::Handle<engine::Text> m_carNameText;
};

}  // namespace velmora
