/*
 * Waits briefly after each activation and then sets the heading, so it replaces whatever rotation
 * the prop was given while it was being placed.
 */
#include "road/props/FixedHeading.h"

#include "engine/scene/Schema.h"

namespace velmora {

namespace {

constexpr float kHeadingDelay = 0.1f;  // seconds

}  // namespace

void FixedHeading::Describe(engine::Schema<FixedHeading>& /*p_schema*/) {}

void FixedHeading::PropReactivated() {
    Start(TurnAfterDelay());
}

engine::Routine FixedHeading::TurnAfterDelay() {
    co_await engine::Seconds(kHeadingDelay);
    GetObject().SetRotation(engine::LookRotation(m_forward));
}

}  // namespace velmora
