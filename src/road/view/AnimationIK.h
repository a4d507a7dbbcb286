#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

/// Bends a chain of bones, which ends at this object, so that it reaches a target: one backward and one forward
/// reaching pass each step, with a gentle pull towards the rest pose.
class AnimationIK : public engine::Component {
public:
    static void Describe(engine::Schema<AnimationIK>& p_schema);

    engine::Handle<engine::Object> Target;
    /// Optional: the middle joints bend towards it.
    engine::Handle<engine::Object> Pole;

    /// Takes the present pose as the rest pose. After a failure, which is logged, nothing is solved.
    void Initialize();

private:
    struct Joint {
        engine::Handle<engine::Object> bone;
        engine::Vec3 restVector{};  // to the next joint
        engine::Quat restRotation{};
        engine::Vec3 position{};
        float length = 0.0f;
    };

    void LateUpdate() override;
    void Stretch(engine::Vec3 p_target);
    void Reach(engine::Vec3 p_target);
    void BendTowards(engine::Vec3 p_pole);
    void WriteBack();
    engine::Vec3 RootSpacePosition(const engine::Object& p_object) const;
    engine::Quat RootSpaceRotation(const engine::Object& p_object) const;

    int m_chainLength = 2;  // segments

    std::vector<Joint> m_joints;  // from the top of the chain
    engine::Handle<engine::Object> m_root;
    engine::Quat m_startRotationTarget{};
    float m_completeLength = 0.0f;
};

}  // namespace velmora
