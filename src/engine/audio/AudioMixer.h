#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

/// A tree of groups, each of which scales the sounds and the groups below it. The volumes come from one snapshot at a
/// time, apart from those that code has overridden through their parameters.
class AudioMixer : public Asset {
public:
    /// The one that groups and snapshots named in content belong to.
    static constexpr std::string_view kMainName = "audio/mixer";
    /// This and anything lower is silence.
    static constexpr float kSilentDecibels = -80.0f;

    static void Describe(Schema<AudioMixer>& p_schema);
    void OnLoaded(const Node& p_source) override;

    /// Overrides a group's volume until the parameter is cleared. An unknown parameter logs an error.
    void SetParameter(std::string_view p_parameter, float p_decibels);
    void ClearParameter(std::string_view p_parameter);

private:
    friend class MixerGroup;
    friend class MixerSnapshot;

    struct Group {
        static void Describe(Schema<Group>& p_schema);

        std::string name;
        std::string parentName;
        std::string parameter;

        std::optional<std::size_t> parent;
        std::optional<float> overriddenGain;
        float gainBeforeTransition = 1.0f;
        float gainAfterTransition = 1.0f;
    };

    /// Decibels by group; a group that is left out is at 0.
    using Snapshot = std::map<std::string, float>;

    std::size_t GroupNamed(const Node& p_name) const;
    void Override(std::string_view p_parameter, std::optional<float> p_gain);
    float SnapshotGain(const Group& p_group) const;
    void TransitionTo(const Snapshot& p_snapshot, float p_seconds);

    std::vector<Group> m_groups;
    std::map<std::string, Snapshot> m_snapshots;
    double m_transitionStart = 0.0;
    float m_transitionSeconds = 0.0f;
};

/// A group of the main mixer, or none. In content: its name.
class MixerGroup {
public:
    static MixerGroup FromNode(const Node& p_node);

    explicit operator bool() const { return m_mixer != nullptr; }
    bool operator==(const MixerGroup&) const = default;

    /// The factor on a sound in this group now, with every group above it; 1 for none.
    float Gain() const;

private:
    std::shared_ptr<AudioMixer> m_mixer;
    std::size_t m_index = 0;
};

/// A snapshot of the main mixer, or none. In content: its name.
class MixerSnapshot {
public:
    static MixerSnapshot FromNode(const Node& p_node);

    /// Moves every group from where it is now to this snapshot's volume.
    void TransitionTo(float p_seconds) const;

private:
    std::shared_ptr<AudioMixer> m_mixer;
    std::string m_name;
};

}  // namespace engine
