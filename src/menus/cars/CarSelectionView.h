#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/widgets/ScrollRectSnap.h"

namespace engine {
class EventTrigger;
class ScrollView;
class Text;
}  // namespace engine

namespace velmora {

class CarStatsComponent;
struct CarModel;
struct CarModelDataList;

/// The carousel of cars. The owned car in view is the one that the next race is driven with.
///
/// The models stand in the world, in front of the screen's own camera, and follow the canvas's scroll view: one unit
/// of the world is one of the canvas.
class CarSelectionView : public engine::Component {
public:
    static void Describe(engine::Schema<CarSelectionView>& p_schema);

    /// Owned cars, then owned secret ones, then locked ones. A secret car that is locked is left out.
    static std::vector<std::shared_ptr<CarModel>> OrderCarList(const CarModelDataList& p_list);

    /// Brings the notice of a locked car in line with the car in view.
    void OnSnapClick();

    /// These press an arrow, if it is showing.
    void TriggerArrowLeft();
    void TriggerArrowRight();
    void TriggerArrowUp();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void LateUpdate() override;

    void SetupCars();
    void AddCar(const CarModel& p_car, int p_index, float p_x);
    void SetupCarDisabledMesh(const engine::Object& p_car) const;
    void SetCarValid(bool p_isOwned);
    void OnSnapChange(const ScrollRectSnap::SnapTarget* p_old, const ScrollRectSnap::SnapTarget* p_new);
    void SelectCar(const std::string& p_carId);
    void SetupBlockedCar(std::string_view p_carId);
    void SetupSkinChangeSystem();
    ScrollRectSnap& Snap() const;

    std::shared_ptr<CarModelDataList> m_carList;
    engine::Handle<engine::Object> m_carsParent;
    engine::Handle<engine::Object> m_carStand;  // the template that each car stands on
    engine::Handle<engine::ScrollView> m_carScrollRect;
    float m_carDistance = 1000.0f;
    engine::Color m_lockedTint = engine::kBlack;
    engine::Handle<engine::Object> m_carBlockedPanel;
    engine::Handle<engine::Text> m_carLockedText;
    engine::Handle<engine::Text> m_title;
    engine::Handle<engine::Text> m_description;
    engine::Handle<engine::EventTrigger> m_callInDisabledCar;
    engine::Handle<engine::EventTrigger> m_callOutDisabledCar;
    engine::Handle<engine::Object> m_skinArrowUp;
    engine::Handle<engine::Object> m_arrowLeft;
    engine::Handle<engine::Object> m_arrowRight;
    engine::Handle<CarStatsComponent> m_carStatsComponent;

    bool m_lastCarSelectedWasValid = true;
    bool m_skinSystemInitialized = false;
};

}  // namespace velmora
