/*
 * Builds the rivals of a race and keeps them running. `InitSplineCars` collects the followers that
 * stand in the scene, and `Initialize` uses or replaces them, sorts the list of rivals and lets
 * `BuildRival` join a follower, data, model and view for each. The rivals stay inactive until the
 * game start calls `ActivateRivals`. `Update` works out at intervals which car each driver has in
 * front, then updates the cars. `m_cars` owns the rivals; `m_orderedCars`, which also holds the
 * player, and `m_carsInSight` only refer to them.
 */
#include "race/rivals/EnemyCarManager.h"

#include "core/roots/GxApplication.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "progression/items/CarModel.h"
#include "progression/items/GameItems.h"
#include "progression/modes/GameMode.h"
#include "progression/tuning/CarData.h"
#include "progression/tuning/EnemyDriverData.h"
#include "race/GameManager.h"
#include "race/GlobalConfiguration.h"
#include "race/GridPositioningCalulator.h"
#include "race/ResourceMapper.h"
#include "race/cars/PlayerCar.h"
#include "race/rivals/CarModelManager.h"
#include "race/rivals/EnemyCar.h"
#include "race/rivals/EnemyDriver.h"
#include "race/rivals/RubberBandingManager.h"
#include "race/views/EnemyCarTrackView.h"
#include "race/views/IFormulaCarModel.h"
#include "road/curve/CurvePosition.h"
#include "road/spline/RaceDataManager.h"

namespace velmora {

namespace {

/// On the two-wide grid the front rival stands this many slots beyond the line.
constexpr float kFormulaGridLead = 5.2f;
/// The grid is ordered as the rivals would stand this long after the start.
constexpr int kGetawaySeconds = 7;
constexpr std::size_t kCarsToLookAhead = 3;

bool IsRaceWithoutRivals() {
    return GxApplication::Instance()->Configuration()->NoEnemyCars || StaticData::IsLoadingCredits;
}

std::vector<SplineEnemyInfo>& RivalInfos() {
    return GxApplication::Instance()->GetRaceDataManager()->Data()->EnemyInfos;
}

// Puts the rival that gets furthest first, so index 0 is the front of the grid. Rivals with equal
// results keep the order of the list.
void SortEnemyList(std::vector<SplineEnemyInfo>& p_infos) {
    std::ranges::stable_sort(p_infos, std::greater(), [](const SplineEnemyInfo& p_info) {
        return EnemyCarManager::CalculateEnemyPositionAfterSeconds(p_info, kGetawaySeconds);
    });
}

std::optional<RivalPilot> FindPilot(const SplineEnemyInfo* p_info) {
    return p_info ? CurrentGameMode().PilotOf(*p_info) : std::nullopt;
}

// A model fixed for the rival wins, then the car of its pilot. The random deal comes last, so that
// no model is drawn from the bag for a rival that does not need one.
engine::Handle<engine::Object> ChooseModel(const SplineEnemyInfo* p_info, const std::optional<RivalPilot>& p_pilot) {
    if (p_info && p_info->CustomModel) {
        return p_info->CustomModel;
    }
    if (p_pilot) {
        return ResourceMapper::Instance()->CarModelList()->GetNamedModel(p_pilot->CarId)->ModelPrefab();
    }
    return GxApplication::Instance()->GetCarModelManager()->GetRandomModel()->ModelPrefab();
}

/// Puts a follower in its slot along the road, and answers the slot's offset across it.
float PlaceOnGrid(CurvePosition& p_position, int p_index) {
    const GridPositioningCalulator& grid = GxApplication::Instance()->GridPositioner();
    const bool isTwoWide = StaticData::GetRace() && StaticData::GetRace()->UsesFormula1Grid;
    // On the two-wide grid index 0 gets slot -5.2 and index 6 gets 0.8; on the other grid they get
    // 1 and 7.
    const float slot = static_cast<float>(p_index) + (isTwoWide ? -kFormulaGridLead : 1.0f);
    p_position.Initialize(grid.GetSplinePercentageForPosition(slot),
                          ResourceMapper::Instance()->MinimapPrefabs().EnemyPrefab);
    // The two-wide grid counts from 0 here and the other from 1, in step with the slots above.
    return isTwoWide ? GridPositioningCalulator::GetGridLateralOffset(p_index)
                     : grid.GetLateralOffsetForPosition(p_index + 1);
}

engine::Handle<EnemyCarTrackView> CreateCarForTrack(int p_index) {
    const engine::Handle<engine::Object> object = engine::Instantiate(*ResourceMapper::Instance()->EnemyCarPrefab());
    object->SetName(fmt::format("EnemyCar{}", p_index + 1));
    const engine::Handle<EnemyCarTrackView> view = object->Get<EnemyCarTrackView>();
    // A prefab without the view component gets one, so callers can rely on a view.
    return view ? view : object->Add<EnemyCarTrackView>();
}

/// An insertion sort: the list is nearly in order already, and `std::stable_sort` would allocate.
void SortByTrackPercent(std::vector<engine::Handle<BaseCar>>& p_cars) {
    const auto percent = [](const engine::Handle<BaseCar>& p_car) { return p_car->Evaluator()->CurrentPercent(); };
    for (auto car = p_cars.begin(); car != p_cars.end(); ++car) {
        // The cars before `car` are in order already. `upper_bound` finds the first of them with a
        // higher percent, and the rotation moves `car` in front of it: 10, 30, 20 becomes 10, 20,
        // 30. Cars with the same percent keep their order.
        std::rotate(std::ranges::upper_bound(p_cars.begin(), car, percent(*car), {}, percent), car, car + 1);
    }
}

}  // namespace

void EnemyCarManager::Describe(engine::Schema<EnemyCarManager>& p_schema) {
    p_schema.Field("next_car_calc_interval", &EnemyCarManager::m_nextCarCalcInterval);
    p_schema.Field("enemy_data", &EnemyCarManager::m_enemyData).Required();
    p_schema.Field("driver_data", &EnemyCarManager::m_driverData).Required();
    p_schema.Field("default_enemy_spline_car", &EnemyCarManager::m_defaultEnemySplineCar).Required();
    p_schema.Field("force_preexisting_enemy_cars", &EnemyCarManager::m_forcePreexistingEnemyCars);
    p_schema.Field("debug_attributes", &EnemyCarManager::m_debugAttributes);
}

// Defined here, where `EnemyCar` is a complete type, as the `std::unique_ptr`s in `m_cars` need
// for destroying their cars.
EnemyCarManager::EnemyCarManager() = default;

EnemyCarManager::~EnemyCarManager() = default;

void EnemyCarManager::OnStart() {
    GxApplication::Instance()->Game()->onGameStart.Add(this, &EnemyCarManager::ActivateRivals);
    // Starts with a full interval, so the first search for the cars in front comes only after it
    // has run out.
    m_nextCarCalcTimer = m_nextCarCalcInterval;
}

void EnemyCarManager::InitSplineCars() {
    m_enemyCars = engine::FindAllInScenes<EnemyCarSplineController>();
}

void EnemyCarManager::CreateSplineCars() {
    // Without a list of rivals the scene's own followers are all there is to race against, so they
    // are kept even when nothing forces it.
    m_isUsingPreexistingCars = RivalInfos().empty() || m_forcePreexistingEnemyCars;
    if (m_isUsingPreexistingCars) {
        return;
    }
    // The exchange empties `m_enemyCars` before the loop destroys the old followers, so the list
    // holds only new ones afterwards.
    for (const engine::Handle<EnemyCarSplineController>& follower : std::exchange(m_enemyCars, {})) {
        engine::Destroy(follower->GetObject());
    }
    for (std::size_t number = 1; number <= RivalInfos().size(); ++number) {
        const engine::Handle<engine::Object> follower = engine::Instantiate(*m_defaultEnemySplineCar, GetObject());
        follower->SetName(fmt::format("{} {}", m_defaultEnemySplineCar->Name(), number));
        m_enemyCars.push_back(follower->Get<EnemyCarSplineController>());
    }
}

// Adds up the speed reached at the end of each second. `Acceleration` is the time to top speed, so
// a smaller value is brisker. With a speed of 200, a time of 10 and 7 seconds, the car gains 20
// per second and the seconds add up to 28, which gives 560. The grid uses the result only to
// compare rivals.
float EnemyCarManager::CalculateEnemyPositionAfterSeconds(const SplineEnemyInfo& p_info, int p_seconds) {
    if (p_seconds <= 0) {
        throw std::out_of_range("p_seconds: Cannot be zero or negative.");
    }
    const int sumOfSeconds = p_seconds * (p_seconds + 1) / 2;
    return p_info.Speed / p_info.Acceleration * static_cast<float>(sumOfSeconds);
}

void EnemyCarManager::Initialize() {
    // Leaves `m_cars` empty, which makes `Update` and `ActivateRivals` do nothing.
    if (IsRaceWithoutRivals()) {
        return;
    }
    // Only now is the list of rivals final: a challenge or a campaign may have replaced it since the scene woke.
    CreateSplineCars();
    std::vector<SplineEnemyInfo>& infos = RivalInfos();
    // Must come before the loop, because the index there is both the place in this list and the
    // place on the grid.
    SortEnemyList(infos);
    // Followers kept from the scene need not match the list in number. With 3 followers and 5
    // entries, the first 3 of the sorted list race; with no entries, each follower gets a rival
    // with the default data.
    const std::size_t count = infos.empty() ? m_enemyCars.size() : std::min(m_enemyCars.size(), infos.size());
    for (std::size_t index = 0; index < count; ++index) {
        BuildRival(static_cast<int>(index), infos.empty() ? nullptr : &infos[index]);
    }
    m_orderedCars.emplace_back(GxApplication::Instance()->Game()->GetPlayerCar());
    // There can be no more cars in sight than rivals, so the list need not grow during the race.
    m_carsInSight.reserve(m_cars.size());
}

void EnemyCarManager::BuildRival(int p_index, const SplineEnemyInfo* p_info) {
    const std::optional<RivalPilot> pilot = FindPilot(p_info);
    const engine::Handle<engine::Object> model = ChooseModel(p_info, pilot);
    const engine::Handle<CurvePosition> position = m_enemyCars.at(static_cast<std::size_t>(p_index))->Position();

    // `m_cars` holds pointers, so this reference and the handles made from it stay good when the
    // vector grows.
    EnemyCar& car = *m_cars.emplace_back(std::make_unique<EnemyCar>(position, CreateDriverData(p_info), p_index));
    const float lateralOffset = PlaceOnGrid(*position, p_index);
    car.SetBaseData(CreateCarData(p_info));
    // The view has to be set before the calls below that go through `EnemyView()`.
    car.SetEnemyView(CreateCarForTrack(p_index));
    car.InitializeEngine();
    car.InitializeModel(*model);
    car.EnemyView()->CreateDriver();
    // Starts the rival out of sight, in agreement with the empty `m_carsInSight`. `GetCarsInSight`
    // reacts only to changes and needs the two to match.
    car.EnemyView()->Vanished();
    // Also sets the desired offset, so the rival does not steer out of its slot when it is let go.
    car.ForceLateralOffset(lateralOffset);
    if (pilot) {
        car.SetRacerName(pilot->Name);
        if (const auto formulaCar = car.View()->ModelTransform()->Get<IFormulaCarModel>()) {
            formulaCar->InitializeRivalPilot(*p_info);
        }
    }
    m_orderedCars.emplace_back(&car);
}

CarData EnemyCarManager::CreateCarData(const SplineEnemyInfo* p_info) const {
    // Works on a copy, so one rival's values do not reach the next through the shared defaults.
    CarData data = *m_enemyData;
    if (p_info) {
        data.MaxSpeedInKPH = RubberBandingManager::GetEnemyMaxSpeedKPH(p_info->Speed);
        // `Acceleration` is a time in seconds here too, as in
        // `CalculateEnemyPositionAfterSeconds`.
        data.ZeroToMaxSpeedInSeconds = p_info->Acceleration;
        data.GroupName = p_info->GroupName;
        data.GroupColor = p_info->GroupColor;
        data.CarId = p_info->CarId;
    }
    return data;
}

std::shared_ptr<EnemyDriverData> EnemyCarManager::CreateDriverData(const SplineEnemyInfo* p_info) const {
    auto data = std::make_shared<EnemyDriverData>(*m_driverData);
    if (p_info) {
        // A factor of 0 switches the behaviour off, and any other value switches it on and sets
        // its strength. An `ObstructPassage` of 0.4 makes the rival block with a factor of 0.4.
        // The hover factor is also the steering factor that `EnemyCar` starts with.
        data->HoverOverTrack = p_info->HoverFactor != 0.0f;
        data->FactorWhenHovering = p_info->HoverFactor;
        data->TryToBlockPlayer = p_info->ObstructPassage != 0.0f;
        data->FactorWhenBlocking = p_info->ObstructPassage;
        data->AvoidCollisionWhenPassing = p_info->AvoidFrontalCollision;
        data->NumberOfLaneBlocks = p_info->NumberOfLaneOccupations;
        data->NumberOfNitros = p_info->NumberOfNitros;
        data->ActivateTrackBalance = p_info->ActivateTrackBalance;
        data->TrackBalanceDistance = p_info->TrackBalanceDistance;
        data->TrackBalanceBuffFactor = p_info->TrackBalanceBuffFactor;
        data->ActivateLapBalance = p_info->ActivateLapBalance;
        data->BalancedLapCount = p_info->BalancedLapCount;
        data->LapBalanceBuffFactor = p_info->LapBalanceBuffFactor;
    }
    return data;
}

void EnemyCarManager::ActivateRivals() {
    for (const std::unique_ptr<EnemyCar>& car : m_cars) {
        car->SetIsActive(true);
    }
}

void EnemyCarManager::Update() {
    if (m_cars.empty()) {
        return;
    }
    // A negative interval turns the search off, and 0 repeats it in every frame.
    if (m_nextCarCalcInterval >= 0.0f) {
        m_nextCarCalcTimer -= TimeManager::deltaTime();
        if (m_nextCarCalcTimer <= 0.0f) {
            m_nextCarCalcTimer = m_nextCarCalcInterval;
            CalculateClosestCars();
        }
    }
    for (const std::unique_ptr<EnemyCar>& car : m_cars) {
        car->Update();
    }
}

void EnemyCarManager::CalculateClosestCars() {
    SortByTrackPercent(m_orderedCars);
    for (std::size_t place = 0; place < m_orderedCars.size(); ++place) {
        // The player's car is in the list so that rivals can have it in front, but it has no
        // driver to tell, and the cast passes over it.
        if (const engine::Handle<EnemyCar> rival = m_orderedCars[place].As<EnemyCar>()) {
            rival->EnemyView()->Driver()->SetCarInFront(FindCarInFront(place));
        }
    }
}

engine::Handle<BaseCar> EnemyCarManager::FindCarInFront(std::size_t p_place) const {
    // Counts on from the car's place in the sorted list and wraps at its end: of 4 cars, the one
    // in place 3 has the car in place 0 ahead, which is further round the loop.
    const auto ahead = [&](std::size_t p_places) { return m_orderedCars[(p_place + p_places) % m_orderedCars.size()]; };
    const BaseCar& car = *ahead(0);
    if (car.IsInSight()) {
        return ahead(1);
    }
    const engine::Vec3 position = car.View()->CarTransform().Position();
    engine::Handle<BaseCar> nearest;
    float nearestDistance = 0.0f;
    for (std::size_t places = 1; places <= kCarsToLookAhead; ++places) {
        const engine::Handle<BaseCar> other = ahead(places);
        if (!other->IsInSight()) {
            return nearest ? nearest : other;
        }
        const float distance = glm::distance(position, other->View()->CarTransform().Position());
        if (!nearest || distance < nearestDistance) {
            nearest = other;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// The span points into `m_carsInSight`, so it should be used before the next call, which may add
// or erase cars.
std::span<const engine::Handle<EnemyCar>> EnemyCarManager::GetCarsInSight(float p_percent, float p_viewDistance) {
    for (const std::unique_ptr<EnemyCar>& car : m_cars) {
        const float carPercent = car->Evaluator()->CurrentPercent();
        const bool isInSight = CurvePosition::LoopDistance(p_percent, carPercent) < p_viewDistance;
        // Only a change of state touches the list, so a car is entered once and its view is told
        // once. This relies on `IsInSight` following `Appeared` and `Vanished`.
        if (isInSight && !car->IsInSight()) {
            m_carsInSight.emplace_back(car.get());
            car->EnemyView()->Appeared();
        } else if (!isInSight && car->IsInSight()) {
            std::erase(m_carsInSight, engine::Handle<EnemyCar>(car.get()));
            car->EnemyView()->Vanished();
        }
        // Runs for cars that have just appeared as well, so their position is set in the same
        // call.
        if (isInSight) {
            car->EnemyView()->SetPositionInfo(p_percent, p_viewDistance, carPercent);
        }
    }
    return m_carsInSight;
}

bool EnemyCarManager::IsPlayerOnMyLane(const BaseCar& p_car) const {
    const PlayerCar& player = *GxApplication::Instance()->Game()->GetPlayerCar();
    // Compares the centres of the two cars. With a player's car 2 wide, offsets of 1 and 2.5 share
    // a lane, while 1 and 3 do not, since the limit itself is outside.
    return std::abs(p_car.LateralOffset() - player.LateralOffset()) < player.GetCarWidth();
}

}  // namespace velmora
