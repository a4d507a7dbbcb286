/*
 * Creates the bones of the road mesh, moves them, and turns a fraction of the road's depth into a
 * world position on its bent centre line. The calculator measures the bones once, on creation, and
 * keeps their fractions in a list parallel to the bones. Later lookups search those fixed
 * fractions but read the bones' current positions, so the answer follows the bend. This holds
 * together because moving a bone leaves its local depth alone.
 */
#include "road/view/TrackNode.h"

#include <algorithm>

#include "engine/scene/Schema.h"
#include "road/curve/MaxCurveBaker.h"
#include "road/view/TrackManager.h"

namespace velmora {

using engine::Vec3;

namespace {

/// Where a bone is, read through its world matrix: every prop reads two bones in a step after they have moved, so the
/// first read keeps the place for the others. It is the same place, to the bit, that a stale position gives.
Vec3 SettledPosition(const engine::Object& p_bone) {
    // Column 3 of the world matrix holds the translation.
    return Vec3(p_bone.WorldMatrix()[3]);
}

}  // namespace

void TrackNode::SetPosition(Vec3 p_sample, engine::Vec2 p_compensation, float p_fraction) {
    const Vec3 current = GetObject().LocalPosition();
    // The bone's own depth is kept, since the calculator's fractions are not measured again after
    // a move.
    const Vec3 target{p_sample.x - p_compensation.x, p_sample.y - p_compensation.y, current.z};
    // With x at 0, a sample of 10, a compensation of 2 and a fraction of 0.25, the target is 8 and
    // the bone moves to 2. From 1 upwards the bone lands exactly on the target and cannot
    // overshoot.
    GetObject().SetLocalPosition(p_fraction >= 1.0f ? target : engine::Lerp(current, target, p_fraction));
}

void TrackNodeOffsetCalculator::Describe(engine::Schema<TrackNodeOffsetCalculator>& p_schema) {
    p_schema.Field("node_parent", &TrackNodeOffsetCalculator::m_nodeParent).Required();
}

void TrackNodeOffsetCalculator::OnCreate() {
    if (const auto bones = m_nodeParent->Get<TrackBones>()) {
        // The bones' parent may wake after this component, and without bones the `at(0)` below
        // would throw. The parent's own later call then finds children and leaves them alone.
        bones->CreateBones();  // a parent wakes before its children
    }
    m_nodes = ActiveDescendants(*m_nodeParent);
    const Vec3 first = m_nodes.at(0)->Position();
    // Used as the divisor below, so the first and last bones must lie apart.
    const float trackLength = glm::distance(first, m_nodes.back()->Position());
    for (const auto& node : m_nodes) {
        // Straight-line distance from the first bone, so the list starts at 0 and ends at 1. Bone
        // 7 of the 50 that `TrackBones` lays out gets (7 / 49)², about 0.02.
        m_nodeDistancePercents.push_back(glm::distance(first, node->Position()) / trackLength);
    }
}

float TrackNodeOffsetCalculator::GetPercentByIndex(int p_index) const {
    if (p_index < 0 || p_index >= std::ssize(m_nodeDistancePercents)) {
        engine::LogError("[TrackNodeOffsetComponent::GetPercentByIndex] Node not found!");
        // 0 is also the first bone's true value, so the log entry is what tells the two apart.
        return 0.0f;
    }
    return m_nodeDistancePercents[static_cast<std::size_t>(p_index)];
}

float TrackNodeOffsetCalculator::GetPercentByNode(const engine::Object& p_node) const {
    const auto found = std::ranges::find(m_nodes, &p_node, &engine::Handle<engine::Object>::Get);
    if (found == m_nodes.end()) {
        engine::LogError("[TrackNodeOffsetComponent::GetPercentByNode] Node not found!");
        return 0.0f;
    }
    return m_nodeDistancePercents[static_cast<std::size_t>(found - m_nodes.begin())];
}

std::vector<std::pair<engine::Handle<engine::Object>, float>> TrackNodeOffsetCalculator::NodesAndPercents() const {
    std::vector<std::pair<engine::Handle<engine::Object>, float>> pairs;
    for (std::size_t index = 0; index < m_nodes.size(); ++index) {
        pairs.emplace_back(m_nodes[index], m_nodeDistancePercents[index]);
    }
    return pairs;
}

Vec3 TrackNodeOffsetCalculator::GetPositionByPercent(float p_percent) const {
    // Written as a negation so that NaN is caught as well; `AtEnd` then gives it the first bone.
    // What passes lies strictly between the first and last fractions, so the search below cannot
    // return index 0, and `Between` can read the bone before.
    if (!(p_percent > 0.0f) || p_percent >= m_nodeDistancePercents.back()) {
        return AtEnd(p_percent);
    }
    const auto beyond = std::ranges::lower_bound(m_nodeDistancePercents, p_percent);
    return Between(static_cast<std::size_t>(beyond - m_nodeDistancePercents.begin()), p_percent);
}

Vec3 TrackNodeOffsetCalculator::GetPositionByPercent(float p_percent, std::size_t& p_hint) const {
    const std::vector<float>& percents = m_nodeDistancePercents;
    if (!(p_percent > 0.0f) || p_percent >= percents.back()) {
        return AtEnd(p_percent);
    }
    // The first bone at or beyond the percent, as the binary search finds it; never the first bone, which lies at 0.
    std::size_t beyond = std::clamp<std::size_t>(p_hint, 1, percents.size() - 1);
    // Steps back, then forward, from the clamped hint, so a stale or zero hint costs time but not
    // correctness. With fractions 0, 0.1, 0.4 and 1, a percent of 0.2 and a hint of 3, it steps
    // back to 2, and `Between` gets a fraction of 0.1 / 0.3.
    while (beyond > 1 && percents[beyond - 1] >= p_percent) {
        --beyond;
    }
    // Cannot run off the end, because the last fraction is greater than the percent here.
    while (percents[beyond] < p_percent) {
        ++beyond;
    }
    p_hint = beyond;
    return Between(beyond, p_percent);
}

Vec3 TrackNodeOffsetCalculator::AtEnd(float p_percent) const {
    return p_percent > 0.0f ? m_nodes.back()->Position() : m_nodes.front()->Position();
}

Vec3 TrackNodeOffsetCalculator::Between(std::size_t p_beyond, float p_percent) const {
    const float fraction =
        engine::InverseLerp(m_nodeDistancePercents[p_beyond - 1], m_nodeDistancePercents[p_beyond], p_percent);
    return engine::Lerp(SettledPosition(*m_nodes[p_beyond - 1]), SettledPosition(*m_nodes[p_beyond]), fraction);
}

void TrackBones::CreateBones() {
    if (GetObject().ChildCount() > 0) {
        return;
    }
    for (int index = 0; index < kCount; ++index) {
        engine::Object& bone = engine::Object::Create(fmt::format("bone_{:02}", index), GetObject());
        // The cast makes this a float division; with integers all bones but the last would land at
        // 0. Squaring puts bone 1 about 0.1 metres from the start, while the last two bones are
        // about 10 metres apart.
        const float place = static_cast<float>(index) / (kCount - 1);
        bone.SetLocalPosition({0.0f, 0.0f, TrackManager::TRACK_LENGTH_IN_METERS * place * place});
        bone.Add<TrackNode>();
    }
}

}  // namespace velmora
