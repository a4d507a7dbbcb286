#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "menus/race_ui/results/PodiumCars.h"
#include "race/views/IFormulaCarModel.h"
#include "road/camera/FirstPersonCameraController.h"

namespace engine {
class Renderable;
}

namespace velmora {

struct MarvekPilot;

/// On the root of a formula car's model. It dresses the car for a pilot and, for the player, switches between the
/// outside and the cockpit. The model's parts are found by fixed paths, and all of them must be there.
class MarvekF1CarModelComponentHandler : public engine::Component,
                                         public IPodiumCarModel,
                                         public IFormulaCarModel,
                                         public CockpitCar {
public:
    void InitializeNonPlayablePilot(std::shared_ptr<MarvekPilot> p_pilot);
    void InitializePlayerPilot() override;
    void InitializeRivalPilot(const SplineEnemyInfo& p_rival) override;
    void InitializeCarSelectionPilot(std::shared_ptr<MarvekPilot> p_pilot) {
        InitializeNonPlayablePilot(std::move(p_pilot));
    }
    void InitializeAnotherPlayerPilot(std::shared_ptr<MarvekPilot> p_pilot) {
        InitializeNonPlayablePilot(std::move(p_pilot));
    }
    const std::shared_ptr<MarvekPilot>& MarvekPilotInCar() const { return m_pilotInCar; }
    /// The pilot in the car, by the name that the rankings show.
    std::optional<std::string> PodiumName() const override;
    void DressPodiumCopy(engine::Object& p_copy) const override;
    /// Gives the pilot that entry of the car model's helmets.
    void UpdateHelmetColor(int p_helmetIndex);
    void SetCarLocker(bool p_unlocked);

    void InitializeFirstPersonCamera(engine::Object& p_camera,
                                     engine::Handle<FirstPersonCameraController> p_controller) override;
    void ToggleFirstPersonCamera(bool p_isFirstPerson) override;
    void SetFirstPersonCameraPosition(engine::Object& p_camera) const override;
    void SetBreakLightsValue(bool p_value) override;
    /// The selected pilot's choice.
    std::optional<bool> DriverInFirstPerson() const override;
    void SetDriverInFirstPerson(bool p_inFirstPerson) override;
    bool BreakLightsValue() const { return m_breakLightsValue; }

    /// The spray of the rear, the front right and the front left tyres.
    std::vector<engine::Handle<engine::Renderable>> GetTiresMeshRenderers() const;
    void ToggleTireVFX(bool p_on);
    /// The steered rims, in place of the fixed front axle.
    void ToggleTireAnimatedStriped(bool p_on);

private:
    /// The object at a path below "root/sub_root".
    engine::Object& Part(std::string_view p_path) const;
    void Dress(std::shared_ptr<MarvekPilot> p_pilot, bool p_isPlayer);
    void ShowNumberPlate(bool p_shown);
    void ShowHelmet();
    void AttachHandsToWheel();
    engine::Routine WarmUpCockpit();

    std::shared_ptr<MarvekPilot> m_pilotInCar;
    bool m_isFirstPerson = false;
    bool m_breakLightsValue = false;
    bool m_breakIsOff = false;
};

}  // namespace velmora
