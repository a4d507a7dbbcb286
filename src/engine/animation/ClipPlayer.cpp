/*
 * Gives the states of a `ClipMixer` names and decides which of them run. Playing or fading in a
 * clip affects the others on its own layer only, and `Animate` then moves everything on by the
 * frame's time. Added clips are only marked as unbound; they are bound on creation, or before the
 * next sample or step, whichever comes first.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/assets/CheckReport.h"
#include "engine/scene/Schema.h"

namespace engine {

NamedClips NamedClips::FromNode(const Node& p_node) {
    NamedClips clips;
    if (p_node.IsList()) {
        for (const Node& file : p_node.Items()) {
            const std::string& name = file.AsString();
            // 'doors/Open' is called 'Open'. Without a slash, `npos + 1` wraps to 0 and the whole
            // name is kept.
            clips.entries.emplace_back(name.substr(name.rfind('/') + 1), AnimationClip::Read(file));
        }
        return clips;
    }
    for (const Node::Entry& entry : p_node.Entries()) {
        clips.entries.emplace_back(entry.key, AnimationClip::Read(entry.value));
    }
    return clips;
}

void ClipPlayer::Describe(Schema<ClipPlayer>& p_schema) {
    p_schema.Property(
        "clips", [](const ClipPlayer& p_player) { return p_player.m_clips; }, &ClipPlayer::SetClips);
    p_schema.Field("play", &ClipPlayer::m_playOnEnable);
    p_schema.Method("Play", &ClipPlayer::Play);
    p_schema.Method("PlayForward", &ClipPlayer::PlayForward);
    p_schema.Method("PlayBackward", &ClipPlayer::PlayBackward);
    p_schema.Method("Stop", &ClipPlayer::Stop);
    p_schema.Method("StopAll", &ClipPlayer::StopAll);
}

void ClipPlayer::SetClips(NamedClips p_clips) {
    m_clips = std::move(p_clips);
    for (const auto& [name, clip] : m_clips.entries) {
        AddClip(clip, name);
    }
}

ClipState& ClipPlayer::AddClip(std::shared_ptr<const AnimationClip> p_clip, std::string p_name) {
    // The earlier clip of that name has to stop now: once the new one is added, `Find` searches
    // from the back and no longer reaches it.
    Stop(p_name);
    m_hasUnboundClips = true;
    return m_mixer.Add(std::move(p_name), std::move(p_clip));
}

ClipState* ClipPlayer::Find(std::string_view p_name) const {
    const auto found = std::find_if(States().rbegin(), States().rend(),
                                    [p_name](const auto& p_state) { return p_state->Name() == p_name; });
    return found == States().rend() ? nullptr : found->get();
}

bool ClipPlayer::Play(std::string_view p_name) {
    ClipState* played = Find(p_name);
    if (!played) {
        return false;
    }
    for (const std::unique_ptr<ClipState>& other : States()) {
        if (other.get() != played && other->Layer() == played->Layer() && other->IsEnabled()) {
            other->Stop();
        }
    }
    played->SetEnabled(true);
    // Also cancels a fade under way, so a clip that was fading out does not go on to stop itself.
    played->SetWeight(1.0f);
    // A clip that starts late in a step must not leave the old pose on screen for a frame.
    if (IsActiveAndEnabled()) {
        Sample();
    }
    return true;
}

bool ClipPlayer::PlayFromEdge(std::string_view p_name, float p_speed) {
    if (ClipState* state = Find(p_name)) {
        // Stopping comes first, since it rewinds to 0 and would undo the time set below. It also
        // forgets the applied pose, so the edge is written even if the clip already stood there,
        // and the jump lets a call at the very edge be made.
        state->Stop();
        state->SetSpeed(p_speed);
        state->SetNormalizedTime(p_speed < 0.0f ? 1.0f : 0.0f);
    }
    return Play(p_name);
}

void ClipPlayer::CrossFade(std::string_view p_name, float p_seconds) {
    ClipState* played = Find(p_name);
    if (!played || p_seconds <= 0.0f) {
        Play(p_name);
        return;
    }
    // A clip that is already fading in, or fully in, is left alone, so calling this on every step
    // does not restart the fade.
    if (played->IsEnabled() && played->TargetWeight() == 1.0f) {
        return;
    }
    for (const std::unique_ptr<ClipState>& other : States()) {
        if (other.get() != played && other->Layer() == played->Layer() && other->IsEnabled()) {
            other->FadeTo(0.0f, p_seconds);
        }
    }
    // Only a clip that was off starts from nothing. One caught fading out at 0.4 rises from 0.4,
    // without a jump in the pose.
    if (!played->IsEnabled()) {
        played->SetEnabled(true);
        played->SetWeight(0.0f);
    }
    played->FadeTo(1.0f, p_seconds);
}

void ClipPlayer::Stop(std::string_view p_name) {
    if (ClipState* state = Find(p_name)) {
        state->Stop();
    }
}

void ClipPlayer::StopAll() {
    for (const std::unique_ptr<ClipState>& state : States()) {
        state->Stop();
    }
}

bool ClipPlayer::IsPlaying() const {
    return std::ranges::any_of(States(), [](const auto& p_state) { return p_state->IsEnabled(); });
}

bool ClipPlayer::IsPlaying(std::string_view p_name) const {
    const ClipState* state = Find(p_name);
    return state && state->IsEnabled();
}

void ClipPlayer::BindNewClips() {
    if (std::exchange(m_hasUnboundClips, false)) {
        m_mixer.Bind(GetObject());
    }
}

void ClipPlayer::Sample() {
    BindNewClips();
    m_mixer.Apply();
}

void ClipPlayer::OnCreate() {
    BindNewClips();
}

void ClipPlayer::OnEnable() {
    // A clip that was started while the player was off is already enabled here, and goes on from
    // where it was put instead of starting over.
    if (!m_playOnEnable.empty() && !IsPlaying(m_playOnEnable)) {
        PlayForward(m_playOnEnable);
    }
    Sample();
}

void ClipPlayer::OnDisable() {
    StopAll();
}

void ClipPlayer::Animate() {
    // Must come before the step: an unbound clip would move past its first calls without making
    // them.
    BindNewClips();
    m_mixer.Step(Time::Delta());
}

void ClipPlayer::Check(CheckReport& p_report) const {
    for (const std::unique_ptr<ClipState>& state : States()) {
        ClipMixer::Check(*state->Clip(), GetObject(), p_report);
    }
    if (!m_playOnEnable.empty() && !Find(m_playOnEnable)) {
        p_report.Add(Where(), fmt::format("'play' names '{}', which is not among the clips", m_playOnEnable));
    }
}

}  // namespace engine
