/*
 * Puts props on the road by taking copies from the application's pool, parenting them to this
 * object and handing their data to a PropAutoMover. Reserve works out beforehand, from the whole
 * list, how many copies of each template can be in view together, and SpawnProp then draws on that
 * pool one prop at a time.
 */
#include "road/props/PropView.h"

#include <algorithm>
#include <deque>

#include "core/roots/GxApplication.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "progression/modes/GameMode.h"
#include "road/car/RoadRace.h"
#include "road/props/PropAutoMover.h"
#include "road/props/RaceCollectible.h"

namespace velmora {

using engine::Handle;
using engine::Object;
using engine::Vec3;

namespace {

/// Within a step, props enter the view before others leave it.
constexpr float kViewOverlap = 1.02f;

}  // namespace

void PropView::Describe(engine::Schema<PropView>& p_schema) {
    p_schema.Field("z_to_start_colliding", &PropView::m_zToStartColliding);
}

void PropView::SpawnProp(const std::shared_ptr<PropData>& p_prop, Vec3 p_position) {
    const GxApplication& race = *GxApplication::Instance();
    if (p_prop->Prefab->Get<RaceCoin>()) {
        if (!CurrentGameMode().HasCoinsOnTheRoad()) {
            return;
        }
        // The swap is written into the shared record, not into a local copy, so whoever else holds
        // this PropData sees the boost coin from then on.
        if (StaticData::CoinType == CoinTypeEnum::Boost) {
            p_prop->Prefab = RoadRace::Current()->BoostCoinPrefab();
        }
    }
    const Handle<Object> instance = race.PropPool()->Spawn(*p_prop->Prefab, p_position, GetObject());
    Handle<PropAutoMover> mover = instance->Get<PropAutoMover>();
    // A pooled copy may still carry the mover that an earlier spawn added, so one is added just
    // when it is missing.
    if (!mover) {
        mover = instance->Add<PropAutoMover>();
    }
    mover->ReactivateProp(p_prop);
    mover->SetOffsetX(p_prop->Position, p_prop->TrackOffset);
    mover->SetPropScale(Vec3(p_prop->Scale));
}

// Slides a window over the props of two laps, with one queue for each template. The list must be
// sorted by place on the lap, or the front of a queue would not be its smallest place.
void PropView::Reserve(std::span<const std::shared_ptr<PropData>> p_props, float p_viewDistance) {
    struct Demand {
        const Object* prefab;
        std::deque<float> inView;
        std::size_t most = 0;
    };
    std::vector<Demand> demands;
    for (const float lap : {0.0f, 1.0f}) {  // the second lap finds what crowds around the finish line
        for (const auto& prop : p_props) {
            auto demand = std::ranges::find(demands, prop->Prefab.Get(), &Demand::prefab);
            if (demand == demands.end()) {
                demand = demands.insert(demands.end(), Demand{prop->Prefab.Get(), {}});
            }
            demand->inView.push_back(lap + prop->SplinePercentage);
            // With a view of 0.1 the window is 0.102 long: props at 0.95 and, on the second lap,
            // at 1.02 are 0.07 apart and count together. The queue keeps at least its newest
            // entry, whose distance to itself is 0.
            while (demand->inView.back() - demand->inView.front() > p_viewDistance * kViewOverlap) {
                demand->inView.pop_front();
            }
            demand->most = std::max(demand->most, demand->inView.size());
        }
    }
    for (const Demand& demand : demands) {
        // Props without a template are gathered under null, and nothing is reserved for them.
        if (demand.prefab) {
            GxApplication::Instance()->PropPool()->Reserve(*demand.prefab, static_cast<int>(demand.most));
        }
    }
}

}  // namespace velmora
