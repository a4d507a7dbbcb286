#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Action.h"

namespace engine {

/// `Blend` shares a field with the other clips by weight; `Additive` adds its change since its first key on top.
enum class BlendMode { Blend, Additive };

/// One clip on one object: whether it runs, where it stands, and how much it counts.
class ClipState {
public:
    ClipState(std::string p_name, std::shared_ptr<const AnimationClip> p_clip);

    const std::string& Name() const { return m_name; }
    const std::shared_ptr<const AnimationClip>& Clip() const { return m_clip; }
    float Length() const { return m_clip->Length(); }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool p_enabled) { m_enabled = p_enabled; }
    /// Seconds from the clip's start. It counts on past the end of a clip that does not stop there.
    float Time() const { return m_time; }
    void SetTime(float p_seconds);
    /// 0 at the start and 1 at the end.
    float NormalizedTime() const { return Length() > 0.0f ? m_time / Length() : 1.0f; }
    void SetNormalizedTime(float p_share) { SetTime(p_share * Length()); }
    /// Negative plays backwards.
    float Speed() const { return m_speed; }
    void SetSpeed(float p_speed) { m_speed = p_speed; }
    float Weight() const { return m_weight; }
    void SetWeight(float p_weight) { FadeTo(p_weight, 0.0f); }
    /// Where the weight is fading to.
    float TargetWeight() const { return m_targetWeight; }
    /// Higher layers take their share of a field first.
    int Layer() const { return m_layer; }
    void SetLayer(int p_layer) { m_layer = p_layer; }
    WrapMode Wrap() const { return m_wrap; }
    void SetWrap(WrapMode p_wrap) { m_wrap = p_wrap; }
    void SetBlendMode(BlendMode p_mode) { m_blendMode = p_mode; }

    /// Moves the weight evenly. A clip that takes time to fade to nothing stops when it gets there.
    void FadeTo(float p_weight, float p_seconds);
    /// Also rewinds. The fields keep the values that they have.
    void Stop();

private:
    friend class ClipMixer;

    struct BoundTrack {
        const AnimationClip::Track* track;
        std::size_t field;
        /// The key that a field without numbers was last given.
        const AnimationClip::Key* assigned = nullptr;
    };

    struct Pose {
        float time = 0.0f;
        float weight = 0.0f;

        bool operator==(const Pose&) const = default;
    };

    void Advance(float p_seconds);
    bool HasJustPassed(float p_eventTime) const;
    bool HasRunOut() const;
    /// The place within the clip, and a weight of 0 while it does not run.
    Pose CurrentPose() const;

    std::string m_name;
    std::shared_ptr<const AnimationClip> m_clip;
    bool m_enabled = false;
    float m_time = 0.0f;
    float m_speed = 1.0f;
    float m_weight = 1.0f;
    float m_targetWeight = 1.0f;
    float m_fadeSecondsLeft = 0.0f;
    int m_layer;
    WrapMode m_wrap;
    BlendMode m_blendMode = BlendMode::Blend;

    float m_stepStart = 0.0f;
    bool m_hasJumped = true;  // the next step also covers the very time that it starts from
    bool m_stepIncludesStart = false;
    bool m_hasStepped = false;  // in this step, and not moved or stopped since
    Pose m_appliedPose;

    bool m_isBound = false;
    std::vector<BoundTrack> m_tracks;
    std::vector<Action> m_events;
};

/// Runs the clips of one object and writes their blend to its fields. Once bound, a step allocates nothing, and
/// writes nothing while no clip moves.
class ClipMixer {
public:
    /// The state lives as long as the mixer.
    ClipState& Add(std::string p_name, std::shared_ptr<const AnimationClip> p_clip);
    const std::vector<std::unique_ptr<ClipState>>& States() const { return m_states; }

    /// Finds the targets of the clips that were added since the last call. A fault is logged, and its track ignored.
    void Bind(Object& p_object);
    /// Reports what `Bind` would log.
    static void Check(const AnimationClip& p_clip, Object& p_object, CheckReport& p_report);

    /// Moves the running clips on, writes their pose, makes the calls that they passed and stops those that ran out.
    void Step(float p_seconds);
    /// Writes the present pose, unless it is the one written last.
    void Apply();

private:
    struct Field {
        FieldBinding binding;
        Vec4 rest{0.0f};  // what additive clips add to when no other clip drives the field
        bool isSwitch = false;

        Vec4 blended{0.0f};
        Vec4 added{0.0f};
        float weight = 0.0f;
        float weightAbove = 0.0f;  // taken by the layers above the one being mixed
        bool isDriven = false;
    };

    void BindState(ClipState& p_state, Object& p_object, CheckReport& p_faults);
    std::size_t FieldIndex(const FieldBinding& p_binding);
    bool CollectRunning();
    void Mix(ClipState& p_state);
    void WriteFields();
    void RaiseEvents(ClipState& p_state);

    std::vector<std::unique_ptr<ClipState>> m_states;
    std::vector<ClipState*> m_running;  // highest layer first
    std::vector<Field> m_fields;
    bool m_isApplying = false;
};

}  // namespace engine
