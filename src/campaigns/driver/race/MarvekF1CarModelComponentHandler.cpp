/*
 * Dresses a formula car's model for a pilot, and shows or hides its parts to suit the view, the
 * brakes and the rain. Rivals, menu cars and the player all pass through Dress, which stores the
 * pilot before the plate and helmet are chosen from it. The player's route also wires up the
 * lamps, hands and steering beforehand and warms up the cockpit afterwards. View switches read the
 * stored pilot too, so a car must be dressed before its camera is set up. The view and brake flags
 * are both kept because the lights depend on the two together.
 */
#include "campaigns/driver/race/MarvekF1CarModelComponentHandler.h"

#include "campaigns/driver/MarvekPilot.h"
#include "campaigns/driver/MarvekReferences.h"
#include "campaigns/driver/career/MarvekCareerTimeline.h"
#include "campaigns/driver/championship/MarvekChampionshipPilotDataList.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "campaigns/driver/race/FormulaCarParts.h"
#include "campaigns/driver/rankings/MarvekRacerModelBinding.h"
#include "core/roots/GxApplication.h"
#include "engine/render/Renderable.h"
#include "progression/StaticData.h"
#include "progression/items/CarModel.h"
#include "progression/items/GameItems.h"
#include "progression/localization/TextLocalization.h"
#include "progression/modes/GameMode.h"
#include "race/GameManager.h"
#include "race/ResourceMapper.h"
#include "race/cars/PlayerCar.h"
#include "race/effects/CarAnimationController.h"
#include "race/views/PlayerCarTrackView.h"
#include "road/spline/RaceData.h"
#include "road/view/AnimationIK.h"

namespace velmora {

namespace {

constexpr std::string_view kSteeringWheel = "first_person/steeringwheel/steeringwheel_animated";
constexpr std::string_view kBackSpray = "f1_vfx_tyre_back_static";
constexpr std::string_view kLeftSpray = "wheels_movable_front/Wheel_L/f1_vfx_tyre_L";
constexpr std::string_view kRightSpray = "wheels_movable_front/Wheel_R/f1_vfx_tyre_R";

const engine::Vec2 kOutsideSprayAlpha{0.4f, 0.8f};
const engine::Vec2 kCockpitSprayAlpha{0.3f, 0.7f};
const engine::Vec3 kOutOfSight{1000.0f, 0.0f, 0.0f};
constexpr float kCockpitWarmUpSeconds = 0.2f;

PlayerCar& Player() {
    return *GxApplication::Instance()->Game()->GetPlayerCar();
}

void MoveOnto(engine::Object& p_object, const engine::Object& p_anchor) {
    p_object.SetPosition(p_anchor.Position());
    p_object.SetRotation(p_anchor.Rotation());
}

}  // namespace

engine::Object& MarvekF1CarModelComponentHandler::Part(std::string_view p_path) const {
    return *GetObject().Find("root/sub_root")->Find(p_path);
}

std::optional<std::string> MarvekF1CarModelComponentHandler::PodiumName() const {
    if (!m_pilotInCar) {
        return std::nullopt;
    }
    const std::string& name = m_pilotInCar->Name;
    // The pilot's name may be a localization key or plain text. A name without an entry is used as
    // it stands, and both kinds then pass through the rankings' own mapping.
    return MarvekRacerModelBinding::ShownName(TextLocalization::Exists(name) ? TextLocalization::Localize(name) : name);
}

void MarvekF1CarModelComponentHandler::DressPodiumCopy(engine::Object& p_copy) const {
    if (m_pilotInCar) {
        if (const engine::Handle<MarvekF1CarModelComponentHandler> copy =
                p_copy.Get<MarvekF1CarModelComponentHandler>()) {
            // The copy shares this car's pilot record instead of getting a duplicate. A copy
            // without this component, or a car without a pilot, is left as it is.
            copy->InitializeNonPlayablePilot(m_pilotInCar);
        }
    }
}

void MarvekF1CarModelComponentHandler::InitializeNonPlayablePilot(std::shared_ptr<MarvekPilot> p_pilot) {
    Dress(std::move(p_pilot), false);
}

void MarvekF1CarModelComponentHandler::InitializeRivalPilot(const SplineEnemyInfo& p_rival) {
    InitializeNonPlayablePilot(p_rival.MarvekPilot);
}

void MarvekF1CarModelComponentHandler::InitializePlayerPilot() {
    if (const engine::Handle<MarvekHudController> lamps = Part("first_person").Get<MarvekHudController>()) {
        lamps->Initialize(Player());
    }
    AttachHandsToWheel();
    Get<MarvekSteeringWheelAnimationController>()->Initialize(
        Part("helmet_pivot"), Part(kSteeringWheel),
        {Part("wheels_movable_front/Wheel_L"), Part("wheels_movable_front/Wheel_R")}, GetTiresMeshRenderers());
    // A championship takes the player's pilot from its save, while any other mode looks the pilot
    // up by the current race's item id.
    if (StaticData::SelectedGameMode() == GameModeType::MarvekChampionship) {
        Dress(MarvekChampionshipSaveData::Current()->GetMarvekChampionshipPlayerData(), true);
    } else {
        Dress(MarvekReferences::Instance()->CareerPilotDataList->GetMarvekPilotByRace(StaticData::GetRace()->ItemId),
              true);
    }
    Start(WarmUpCockpit());
}

void MarvekF1CarModelComponentHandler::AttachHandsToWheel() {
    for (const char side : {'L', 'R'}) {
        // Each side fills every placeholder in the path, so 'L' leads to "arm.L/forearm.L/hand.L".
        engine::Object& hand =
            Part(fmt::format("first_person/pilot_animated/Armature/Bone/arm.{0}/forearm.{0}/hand.{0}", side));
        AnimationIK& arm = *hand.Get<AnimationIK>();
        arm.Target = Part(fmt::format("{}/hand.{}_Target", kSteeringWheel, side));
        arm.Pole = Part(fmt::format("first_person/pilot_animated/elbowIK.{}", side));
        // The target lies under the animated steering wheel, so the hand follows as the wheel
        // turns. It is moved onto the hand before Initialize, so that the arm starts out with its
        // target at the hand's present pose.
        MoveOnto(*arm.Target, hand);
        arm.Initialize();
    }
}

engine::Routine MarvekF1CarModelComponentHandler::WarmUpCockpit() {
    // Behind the loading screen, so that its parts have started before the player first sits in it.
    Part("first_person").SetActive(true);
    co_await engine::Seconds(kCockpitWarmUpSeconds);
    Part("first_person").SetActive(false);
}

void MarvekF1CarModelComponentHandler::Dress(std::shared_ptr<MarvekPilot> p_pilot, bool p_isPlayer) {
    m_pilotInCar = std::move(p_pilot);
    // Only the player's car steers by itself. On other cars the disabled controller can still have
    // its spray methods called directly, as a menu does.
    Get<MarvekSteeringWheelAnimationController>()->SetEnabled(p_isPlayer);
    // Inactive objects are searched as well, because the arms sit below the cockpit, which is
    // hidden in the outside view.
    for (const auto& arm : GetObject().GetAllInChildren<AnimationIK>(engine::Search::IncludeInactive)) {
        arm->SetEnabled(p_isPlayer);
    }
    ToggleTireVFX(p_isPlayer);
    ToggleTireAnimatedStriped(p_isPlayer);
    ShowNumberPlate(true);
    ShowHelmet();
}

std::vector<engine::Handle<engine::Renderable>> MarvekF1CarModelComponentHandler::GetTiresMeshRenderers() const {
    return {Part(kBackSpray).Get<engine::Renderable>(), Part(kRightSpray).Get<engine::Renderable>(),
            Part(kLeftSpray).Get<engine::Renderable>()};
}

void MarvekF1CarModelComponentHandler::ToggleTireVFX(bool p_on) {
    for (const std::string_view spray : {kBackSpray, kRightSpray, kLeftSpray}) {
        Part(spray).SetActive(p_on);
    }
}

void MarvekF1CarModelComponentHandler::ToggleTireAnimatedStriped(bool p_on) {
    Part("wheels_movable_front/Wheel_L/wheels_rim_L").SetActive(p_on);
    Part("wheels_movable_front/Wheel_R/wheels_rim_R").SetActive(p_on);
    // The fixed axle is always set opposite to the steered rims. Showing both would draw two sets
    // of front wheels, and hiding both would leave none.
    Part("wheels_front").SetActive(!p_on);
}

void MarvekF1CarModelComponentHandler::UpdateHelmetColor(int p_helmetIndex) {
    const auto model = ResourceMapper::Instance()->CarModelList()->GetNamedModel(CarIdOf(m_pilotInCar->CarName));
    // The colour goes into the shared pilot record, so it outlasts this model and is seen by every
    // holder of that pilot. ShowHelmet must follow, since it reads the colour back from there.
    m_pilotInCar->HelmetColor = model->Helmets.at(static_cast<std::size_t>(p_helmetIndex));
    ShowHelmet();
}

void MarvekF1CarModelComponentHandler::ShowHelmet() {
    engine::Object& helmet = Part("helmet_pivot");
    helmet.SetActive(true);
    helmet.GetInChildren<engine::MeshRenderer>(engine::Search::IncludeInactive)
        ->SetMesh(HelmetColorDataList::Instance()->GetHelmetByColor(m_pilotInCar->HelmetColor));
}

void MarvekF1CarModelComponentHandler::ShowNumberPlate(bool p_shown) {
    // A car number index other than 1 or 2 shows neither plate.
    Part("pilotNumber_1").SetActive(p_shown && m_pilotInCar->CarNumberIndex == 1);
    Part("pilotNumber_2").SetActive(p_shown && m_pilotInCar->CarNumberIndex == 2);
}

void MarvekF1CarModelComponentHandler::SetCarLocker(bool p_unlocked) {
    GetObject().Find("root")->SetActive(p_unlocked);
    GetObject().Find("disabled")->SetActive(!p_unlocked);
}

void MarvekF1CarModelComponentHandler::InitializeFirstPersonCamera(
    engine::Object& p_camera, engine::Handle<FirstPersonCameraController> p_controller) {
    // Starting from the outside view puts every part that depends on the view into a known state.
    // The toggle also reaches the player's track view, so the player's car must exist by now.
    ToggleFirstPersonCamera(false);
    Get<CarAnimationController>()->SetF1FirstPersonCameraController(p_controller);
    // This places the camera once and does not attach it to the anchor.
    MoveOnto(p_camera, Part("FirstPersonCameraParent"));
    Part("night_lights").SetActive(StaticData::Marvek::RaceIsOnRainEnvironment);
}

void MarvekF1CarModelComponentHandler::ToggleFirstPersonCamera(bool p_isFirstPerson) {
    m_isFirstPerson = p_isFirstPerson;
    // The nitro part is moved 1000 units aside instead of being switched off, so it stays active
    // while out of view.
    Part("nitro").SetLocalPosition(p_isFirstPerson ? kOutOfSight : engine::Vec3(0.0f));
    Get<MarvekSteeringWheelAnimationController>()->SetVfxAlphaValues(p_isFirstPerson ? kCockpitSprayAlpha
                                                                                     : kOutsideSprayAlpha);
    // The brake lights need both the outside view and the brake flag. Testing the flag here also
    // picks up a change that was made while the player sat in the cockpit.
    Part("brake_lights").SetActive(!p_isFirstPerson && m_breakLightsValue);
    Player().PlayerView()->SetRainByViewMode(p_isFirstPerson);
    Part("night_lights").Get<MarvekRearBlinkingLight>()->SetBlinkingRainLight(!p_isFirstPerson, !m_breakLightsValue);

    Part("first_person").SetActive(p_isFirstPerson);
    Part("third_person").SetActive(!p_isFirstPerson);
    Part("wheels_back").SetActive(!p_isFirstPerson);
    // Only the rear spray is hidden in the cockpit. The front sprays stay visible, with the
    // fainter alpha range of 0.3 to 0.7 set above.
    Part(kBackSpray).SetActive(!p_isFirstPerson);
    Part("helmet_pivot").SetActive(!p_isFirstPerson);
    ShowNumberPlate(!p_isFirstPerson);
}

void MarvekF1CarModelComponentHandler::SetFirstPersonCameraPosition(engine::Object& p_camera) const {
    const engine::Vec3 position = p_camera.Position();
    // Only z comes from the anchor: a camera at (2, 1, 5) with the anchor's z at 8 moves to (2, 1,
    // 8).
    p_camera.SetPosition({position.x, position.y, Part("FirstPersonCameraParent").Position().z});
}

void MarvekF1CarModelComponentHandler::SetBreakLightsValue(bool p_value) {
    // The flag is stored even in the dry, where nothing else happens here, because the next view
    // switch reads it.
    m_breakLightsValue = p_value;
    if (!StaticData::Marvek::RaceIsOnRainEnvironment) {
        return;
    }
    // This is true only outside with the brakes off. In the cockpit it is false whatever the
    // brakes do, so entering the cockpit can count as a change, and the extra view test below then
    // keeps the brake lights hidden.
    const bool isDark = !m_isFirstPerson && !p_value;
    if (std::exchange(m_breakIsOff, isDark) != isDark) {
        Part("brake_lights").SetActive(p_value && !m_isFirstPerson);
    }
    // This is sent on every call, not just on a change. Braking hides the blinking child at once,
    // and releasing the brakes lets it blink again.
    Part("night_lights").Get<MarvekRearBlinkingLight>()->SetBreakLightsOff(isDark);
}

std::optional<bool> MarvekF1CarModelComponentHandler::DriverInFirstPerson() const {
    // The choice belongs to the globally selected pilot, not to the one in this car. With none
    // selected, the getter returns an empty value and the setter does nothing.
    const auto& pilot = StaticData::Marvek::SelectedMarvekPilot;
    return pilot ? std::optional<bool>(pilot->InFirstPerson) : std::nullopt;
}

void MarvekF1CarModelComponentHandler::SetDriverInFirstPerson(bool p_inFirstPerson) {
    if (const auto& pilot = StaticData::Marvek::SelectedMarvekPilot) {
        pilot->InFirstPerson = p_inFirstPerson;
    }
}

}  // namespace velmora
