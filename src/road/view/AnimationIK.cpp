/*
 * Poses a chain of bones in each late update so that its end follows a target. Initialize gathers
 * the bones and records their rest vectors, rotations and lengths. LateUpdate then reads the
 * present positions, solves them with Stretch or Reach, bends them towards the pole if there is
 * one, and writes them back. The solving takes place in the space of the parent above the chain,
 * or in world space if the chain starts at the top of the scene.
 */
#include "road/view/AnimationIK.h"

#include "engine/scene/Schema.h"

namespace velmora {

using engine::Normalized;
using engine::Quat;
using engine::Vec3;

namespace {

// The share of the way back to the rest pose that Reach moves a joint before it solves.
constexpr float kSnapBackStrength = 0.05f;

}  // namespace

void AnimationIK::Describe(engine::Schema<AnimationIK>& p_schema) {
    // At least one segment, so that Reach can count down from last - 1 without wrapping below
    // zero.
    p_schema.Field("chain_length", &AnimationIK::m_chainLength).Positive();
    p_schema.Field("target", &AnimationIK::Target);
    p_schema.Field("pole", &AnimationIK::Pole);
}

void AnimationIK::Initialize() {
    // One joint more than there are segments: a chain length of 2 takes this object, its parent
    // and its grandparent.
    m_joints.assign(static_cast<std::size_t>(m_chainLength) + 1, {});
    m_root = GetObject();
    // Filled from the end, so that this object becomes the last joint and its highest ancestor the
    // first. Afterwards m_root is the parent of that ancestor and may be null, whereas running out
    // of ancestors inside the loop is the failure.
    for (auto joint = m_joints.rbegin(); joint != m_joints.rend(); ++joint) {
        if (!m_root) {
            m_joints.clear();
            engine::LogError("The chain value is longer than the ancestor chain!");
            return;
        }
        joint->bone = m_root;
        m_root = m_root->Parent();
    }
    if (!Target) {
        Target = engine::Object::Create(Name() + " Target");
        Target->SetPosition(GetObject().Position());
    }
    // Has to follow the loop above, since the conversion measures against the final m_root.
    m_startRotationTarget = RootSpaceRotation(*Target);

    m_completeLength = 0.0f;
    for (std::size_t index = 0; index < m_joints.size(); ++index) {
        Joint& joint = m_joints[index];
        const bool isEnd = index + 1 == m_joints.size();
        joint.restRotation = RootSpaceRotation(*joint.bone);
        joint.restVector =
            RootSpacePosition(isEnd ? *Target : *m_joints[index + 1].bone) - RootSpacePosition(*joint.bone);
        // The end joint has no next joint, so the complete length sums just the segments between
        // bones.
        joint.length = isEnd ? 0.0f : glm::length(joint.restVector);
        m_completeLength += joint.length;
    }
}

void AnimationIK::LateUpdate() {
    if (!Target || m_joints.empty()) {
        return;
    }
    // The chain length has changed since the last setup: take the present pose as the new rest
    // pose and solve from the next step on.
    if (std::ssize(m_joints) != m_chainLength + 1) {
        Initialize();
        return;
    }
    for (Joint& joint : m_joints) {
        joint.position = RootSpacePosition(*joint.bone);
    }
    const Vec3 target = RootSpacePosition(*Target);
    if (glm::distance(target, m_joints.front().position) >= m_completeLength) {
        Stretch(target);
    } else {
        Reach(target);
    }
    if (Pole) {
        BendTowards(RootSpacePosition(*Pole));
    }
    WriteBack();
}

// Lays the joints out in a straight line from the first one, which stays put, towards a target at
// or beyond full reach.
void AnimationIK::Stretch(Vec3 p_target) {
    const Vec3 direction = Normalized(p_target - m_joints.front().position);
    for (std::size_t index = 1; index < m_joints.size(); ++index) {
        m_joints[index].position = m_joints[index - 1].position + direction * m_joints[index - 1].length;
    }
}

void AnimationIK::Reach(Vec3 p_target) {
    const auto keepAtDistance = [](Joint& p_moved, const Joint& p_anchor, float p_length) {
        p_moved.position = p_anchor.position + Normalized(p_moved.position - p_anchor.position) * p_length;
    };
    const std::size_t last = m_joints.size() - 1;
    // The rest vectors add up from the first joint down, so each joint is drawn towards its place
    // beside a neighbour that has already moved.
    for (std::size_t index = 0; index < last; ++index) {
        const Vec3 rest = m_joints[index].position + m_joints[index].restVector;
        m_joints[index + 1].position = engine::Lerp(m_joints[index + 1].position, rest, kSnapBackStrength);
    }
    m_joints[last].position = p_target;
    // Backward from the target, leaving out the first joint, which must not move.
    for (std::size_t index = last - 1; index > 0; --index) {
        keepAtDistance(m_joints[index], m_joints[index + 1], m_joints[index].length);
    }
    // Forward from the fixed first joint, which restores the segment lengths. The end may then
    // miss the target slightly; the next step goes on from the pose written back.
    for (std::size_t index = 1; index <= last; ++index) {
        keepAtDistance(m_joints[index], m_joints[index - 1], m_joints[index - 1].length);
    }
}

// Swings each middle joint around the line between its neighbours. Its place along that line and
// its distance from it stay the same, and so do both segment lengths. With neighbours at (0,0,0)
// and (0,2,0), a joint at (1,1,0) and a pole at (0,1,5), the joint moves to (0,1,1).
void AnimationIK::BendTowards(Vec3 p_pole) {
    for (std::size_t index = 1; index + 1 < m_joints.size(); ++index) {
        const Vec3 pivot = m_joints[index - 1].position;
        const Vec3 axis = Normalized(m_joints[index + 1].position - pivot);
        const Vec3 toJoint = m_joints[index].position - pivot;
        const Vec3 along = axis * glm::dot(toJoint, axis);
        const Vec3 towardsPole = Normalized(p_pole - pivot - axis * glm::dot(p_pole - pivot, axis));
        if (towardsPole != Vec3(0.0f)) {
            m_joints[index].position = pivot + along + towardsPole * glm::length(toJoint - along);
        }
    }
}

void AnimationIK::WriteBack() {
    const Quat rootRotation = m_root ? m_root->Rotation() : Quat();
    const Vec3 rootPosition = m_root ? m_root->Position() : Vec3(0.0f);
    // From the top down, so that a child is placed after its parent has moved.
    for (std::size_t index = 0; index < m_joints.size(); ++index) {
        const Joint& joint = m_joints[index];
        // The end bone turns by as much as the target has turned since the rest pose; the others
        // turn from their rest direction to the solved one.
        const Quat turn = index + 1 == m_joints.size()
                              ? glm::inverse(RootSpaceRotation(*Target)) * m_startRotationTarget
                              : engine::FromToRotation(joint.restVector, m_joints[index + 1].position - joint.position);
        joint.bone->SetRotation(rootRotation * turn * glm::inverse(joint.restRotation));
        joint.bone->SetPosition(rootPosition + rootRotation * joint.position);
    }
}

Vec3 AnimationIK::RootSpacePosition(const engine::Object& p_object) const {
    return m_root ? glm::inverse(m_root->Rotation()) * (p_object.Position() - m_root->Position()) : p_object.Position();
}

// Gives the inverse of the object's rotation within m_root's space, which is why WriteBack inverts
// restRotation to get the rest rotation itself.
Quat AnimationIK::RootSpaceRotation(const engine::Object& p_object) const {
    return glm::inverse(p_object.Rotation()) * (m_root ? m_root->Rotation() : Quat());
}

}  // namespace velmora
