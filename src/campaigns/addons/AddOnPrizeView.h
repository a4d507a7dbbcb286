#pragma once

#include <string>

#include "ui/screens/InputDelay.h"
#include "ui/screens/ViewController.h"

namespace engine {
class Text;
}

namespace velmora {

class CarStatsComponent;

/// A one-car campaign's car, turning, with its stats and the paints won. Up shows the next paint, at most once in
/// each input gap, and the race button starts the race chosen on the track selection.
class AddOnCarSelectionView : public ViewController {
public:
    static void Describe(engine::Schema<AddOnCarSelectionView>& p_schema);

    void OnRaceButtonClick();
    void OnBackButtonClick() override;
    /// Shows the next paint that the player holds; the paint arrow and the up key call it.
    void NextPaint();

    int SkinIndex() const { return m_skinIndex; }

protected:
    virtual std::string_view TrackSelectionState() const = 0;

private:
    void OnEnable() override;
    void Update() override;

    void CreateCarModel();
    engine::Routine SetUpPaints();
    bool HoldsAPaintOfTheCar() const;

    engine::Handle<engine::Object> m_skinArrowUp;
    engine::Handle<engine::Object> m_carParentTransform;
    engine::Handle<CarStatsComponent> m_carStatsComponent;
    engine::Handle<engine::Text> m_carName;
    engine::Handle<engine::Text> m_carDescription;

    engine::Handle<engine::Object> m_carTransform;
    int m_skinIndex = 0;
    bool m_hasOtherSkins = false;
    InputDelay m_inputDelay;
};

class LumbraeCarSelectionView final : public AddOnCarSelectionView {
public:
    static void Describe(engine::Schema<LumbraeCarSelectionView>& p_schema);

protected:
    std::string_view TrackSelectionState() const override;
};

class QuellinDLCCarSelectionView final : public AddOnCarSelectionView {
public:
    static void Describe(engine::Schema<QuellinDLCCarSelectionView>& p_schema);

protected:
    std::string_view TrackSelectionState() const override;
};

/// A paint just won, shown on its car.
class AddOnPrizeView : public ViewController {
public:
    static void Describe(engine::Schema<AddOnPrizeView>& p_schema);

    void OnBackButtonClick() override;

    /// The skin to show; the track selection sets it before it opens this screen.
    std::string CarColorName = "lumbrae_c2";

protected:
    virtual std::string_view TrackSelectionState() const = 0;

private:
    void OnEnable() override;

    engine::Handle<engine::Object> m_carParent;
    engine::Handle<engine::Text> m_skinName;
    engine::Handle<engine::Text> m_carName;
};

class LumbraePrizeView final : public AddOnPrizeView {
public:
    static void Describe(engine::Schema<LumbraePrizeView>& p_schema);

protected:
    std::string_view TrackSelectionState() const override;
};

class QuellinDLCPrizeView final : public AddOnPrizeView {
public:
    static void Describe(engine::Schema<QuellinDLCPrizeView>& p_schema);

protected:
    std::string_view TrackSelectionState() const override;
};

}  // namespace velmora
