#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ClipMixer.h"
#include "engine/scene/Component.h"

namespace engine {

/// Clips by name. In content: a map from name to a clip (a file's name, or one written in place), or a list of files,
/// each of which is then called by the last part of its name.
struct NamedClips {
    static NamedClips FromNode(const Node& p_node);

    std::vector<std::pair<std::string, std::shared_ptr<const AnimationClip>>> entries;
};

/// Plays named clips on its object. Switching it or its object off stops them all.
class ClipPlayer : public Component {
public:
    static void Describe(Schema<ClipPlayer>& p_schema);

    /// A clip added under a name that is taken hides the earlier one.
    ClipState& AddClip(std::shared_ptr<const AnimationClip> p_clip, std::string p_name);
    /// Null when there is no such clip. The state lives as long as the player.
    ClipState* Find(std::string_view p_name) const;
    const std::vector<std::unique_ptr<ClipState>>& States() const { return m_mixer.States(); }

    /// Runs a clip from where it stands, at its present speed, and stops the others on its layer. False, and nothing
    /// changes, when there is no such clip.
    bool Play(std::string_view p_name);
    /// As `Play`, but from the start at a positive speed and from the end at a negative one.
    bool PlayFromEdge(std::string_view p_name, float p_speed);
    void PlayForward(std::string_view p_name) { PlayFromEdge(p_name, 1.0f); }
    void PlayBackward(std::string_view p_name) { PlayFromEdge(p_name, -1.0f); }
    /// Fades a clip in, and the others on its layer out.
    void CrossFade(std::string_view p_name, float p_seconds);

    /// Stopping rewinds, and leaves the fields as they are.
    void Stop(std::string_view p_name);
    void StopAll();

    bool IsPlaying() const;
    bool IsPlaying(std::string_view p_name) const;
    /// Writes the pose of the running clips now, instead of later in the step.
    void Sample();

    void Check(CheckReport& p_report) const override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Animate() override;
    void SetClips(NamedClips p_clips);
    void BindNewClips();

    NamedClips m_clips;
    std::string m_playOnEnable;
    ClipMixer m_mixer;
    bool m_hasUnboundClips = false;
};

}  // namespace engine
