/*
 * Works out a sound's gain by multiplying its group's gain with those of the groups above. A
 * group's gain is its override if it has one, or else a point between two snapshot gains, taken
 * from the clock when asked for, so nothing is updated per frame. Names and the order of groups
 * are checked on loading, and later calls rely on that.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/scene/Schema.h"

namespace engine {
namespace {

// Twenty decibels are a factor of ten, so -20 gives 0.1. At the silent level the formula would
// still leave 0.0001, hence the cut to 0.
float ToGain(float p_decibels) {
    return p_decibels <= AudioMixer::kSilentDecibels ? 0.0f : std::pow(10.0f, p_decibels / 20.0f);
}

}  // namespace

void AudioMixer::Group::Describe(Schema<Group>& p_schema) {
    p_schema.Field("name", &Group::name).Required();
    p_schema.Field("parent", &Group::parentName);
    p_schema.Field("parameter", &Group::parameter);
}

void AudioMixer::Describe(Schema<AudioMixer>& p_schema) {
    p_schema.Field("groups", &AudioMixer::m_groups).Required();
    p_schema.Field("snapshots", &AudioMixer::m_snapshots);
}

void AudioMixer::OnLoaded(const Node& p_source) {
    for (std::size_t index = 0; index < m_groups.size(); ++index) {
        if (const Node& parent = p_source["groups"].Items()[index]["parent"]) {
            m_groups[index].parent = GroupNamed(parent);
            // A parent has a lower index than its group, never the same one, so the walk upwards
            // in MixerGroup::Gain must end.
            if (*m_groups[index].parent >= index) {
                parent.Fail("expected a group that is listed above this one");
            }
        }
    }
    for (const Node::Entry& snapshot : p_source["snapshots"].Entries()) {
        for (const Node::Entry& volume : snapshot.value.Entries()) {
            // Called for its failure alone: a transition looks volumes up by group, so a misspelt
            // name would otherwise go unnoticed.
            GroupNamed(Node::Scalar(volume.key, volume.value.Where()));
        }
    }
}

void AudioMixer::SetParameter(std::string_view p_parameter, float p_decibels) {
    Override(p_parameter, ToGain(p_decibels));
}

void AudioMixer::ClearParameter(std::string_view p_parameter) {
    Override(p_parameter, std::nullopt);
}

void AudioMixer::Override(std::string_view p_parameter, std::optional<float> p_gain) {
    const auto group = std::ranges::find(m_groups, p_parameter, &Group::parameter);
    if (group == m_groups.end()) {
        LogError("{}: no group has the parameter '{}'", Where().ToString(), p_parameter);
        return;
    }
    group->overriddenGain = p_gain;
}

std::size_t AudioMixer::GroupNamed(const Node& p_name) const {
    const auto group = std::ranges::find(m_groups, p_name.AsString(), &Group::name);
    if (group == m_groups.end()) {
        p_name.Fail(fmt::format("the mixer has no group '{}'", p_name.AsString()));
    }
    return static_cast<std::size_t>(group - m_groups.begin());
}

float AudioMixer::SnapshotGain(const Group& p_group) const {
    const auto elapsed = static_cast<float>(Time::PreciseRealNow() - m_transitionStart);
    // Also keeps a transition of 0 seconds from dividing by zero. Halfway cases move in a straight
    // line: from 1 to 0 over 2 seconds, the gain is 0.75 after 0.5.
    if (elapsed >= m_transitionSeconds) {
        return p_group.gainAfterTransition;
    }
    return Lerp(p_group.gainBeforeTransition, p_group.gainAfterTransition, elapsed / m_transitionSeconds);
}

void AudioMixer::TransitionTo(const Snapshot& p_snapshot, float p_seconds) {
    for (Group& group : m_groups) {
        const auto volume = p_snapshot.find(group.name);
        // Must come before the new target and start time are written, since it reads the old ones.
        // A transition cut short then continues from where it was, without a jump.
        group.gainBeforeTransition = SnapshotGain(group);
        group.gainAfterTransition = volume == p_snapshot.end() ? 1.0f : ToGain(volume->second);
    }
    m_transitionStart = Time::PreciseRealNow();
    m_transitionSeconds = p_seconds;
}

MixerGroup MixerGroup::FromNode(const Node& p_node) {
    MixerGroup group;
    if (p_node) {
        group.m_mixer = Assets::Load<AudioMixer>(AudioMixer::kMainName, p_node.Where());
        group.m_index = group.m_mixer->GroupNamed(p_node);
    }
    return group;
}

float MixerGroup::Gain() const {
    float gain = 1.0f;
    for (std::optional<std::size_t> index = m_index; m_mixer && index;) {
        const AudioMixer::Group& group = m_mixer->m_groups.at(*index);
        // An override replaces this group's own gain only; those above still count, so 0.5 below a
        // parent at 0.5 gives 0.25.
        gain *= group.overriddenGain.value_or(m_mixer->SnapshotGain(group));
        index = group.parent;
    }
    return gain;
}

MixerSnapshot MixerSnapshot::FromNode(const Node& p_node) {
    MixerSnapshot snapshot;
    if (p_node) {
        snapshot.m_mixer = Assets::Load<AudioMixer>(AudioMixer::kMainName, p_node.Where());
        snapshot.m_name = p_node.AsString();
        // Tested here so that the lookup in TransitionTo, which throws for an unknown name, finds
        // it.
        if (!snapshot.m_mixer->m_snapshots.contains(snapshot.m_name)) {
            p_node.Fail(fmt::format("the mixer has no snapshot '{}'", snapshot.m_name));
        }
    }
    return snapshot;
}

void MixerSnapshot::TransitionTo(float p_seconds) const {
    if (m_mixer) {
        m_mixer->TransitionTo(m_mixer->m_snapshots.at(m_name), p_seconds);
    }
}

}  // namespace engine
