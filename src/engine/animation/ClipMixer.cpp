/*
 * Moves the clips of one object along their time and blends them into its fields. A step advances
 * the enabled states, writes the pose, and only then makes the calls that were passed and stops
 * the clips that ran out. Clips that drive the same field meet in one entry of `m_fields`: the
 * running states are sorted by layer, summed up there one by one, and the result is written once.
 * A state that is not yet bound has no tracks or calls, so it moves without effect.
 */
#include "engine/animation/ClipMixer.h"

#include "engine/assets/CheckReport.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"

namespace engine {

namespace {

/// Sums of steps fall a hair short of a round length; this keeps such a clip from running one step longer.
constexpr float kTimeToleranceSeconds = 1e-4f;

// The last colon parts the object's path from the field: 'Arm/Hand:angle' means `angle` on what
// 'Arm/Hand' resolves to. Without a colon the whole target is a field of `p_object` itself.
FieldBinding BindTrack(const AnimationClip::Track& p_track, Object& p_object) {
    const std::string_view target = p_track.target;
    const std::size_t colon = target.rfind(':');
    const bool hasPath = colon != std::string_view::npos;
    Object& owner = hasPath ? Scope{&p_object}.Resolve(target.substr(0, colon), p_track.where) : p_object;
    const FieldBinding binding = FieldBinding::Bind(owner, target.substr(hasPath ? colon + 1 : 0), p_track.where);
    if (!p_track.isNumeric && binding.Type() == typeid(float)) {
        throw ContentError(p_track.where, fmt::format("expected numbers as the keys of '{}'", target));
    }
    return binding;
}

}  // namespace

ClipState::ClipState(std::string p_name, std::shared_ptr<const AnimationClip> p_clip)
    : m_name(std::move(p_name)), m_clip(std::move(p_clip)), m_layer(m_clip->Layer()), m_wrap(m_clip->Wrap()) {}

void ClipState::SetTime(float p_seconds) {
    m_time = p_seconds;
    m_hasJumped = true;
    // Ends the loop in `RaiseEvents` when a call moves or stops this clip, and keeps `HasRunOut`
    // from stopping a clip that such a call has just restarted.
    m_hasStepped = false;
    for (BoundTrack& bound : m_tracks) {
        bound.assigned = nullptr;
    }
}

void ClipState::FadeTo(float p_weight, float p_seconds) {
    m_targetWeight = p_weight;
    m_fadeSecondsLeft = p_seconds;
    if (p_seconds <= 0.0f) {
        m_weight = p_weight;
    }
}

void ClipState::Stop() {
    m_enabled = false;
    m_fadeSecondsLeft = 0.0f;
    // Equals what `CurrentPose` gives for a disabled clip, so `CollectRunning` sees no change here
    // and stopping alone writes nothing.
    m_appliedPose = {};
    SetTime(0.0f);
}

void ClipState::Advance(float p_seconds) {
    if (m_fadeSecondsLeft > 0.0f) {
        // Taking the step's share of the time left keeps the pace even: from 0 to 1 with 1 s left,
        // a step of 0.25 s gives 0.25, and the next adds 0.25 / 0.75 of the remaining 0.75, giving
        // 0.5.
        m_weight = Lerp(m_weight, m_targetWeight, p_seconds / m_fadeSecondsLeft);
        m_fadeSecondsLeft -= p_seconds;
        if (m_fadeSecondsLeft <= 0.0f && m_targetWeight <= 0.0f) {
            Stop();
            return;
        }
    }
    const float distance = p_seconds * m_speed;
    // `m_hasJumped` stays set while the clip stands still, so a call at the starting time still
    // comes with the first step that moves.
    if (distance == 0.0f) {
        return;
    }
    m_stepStart = m_time;
    m_stepIncludesStart = std::exchange(m_hasJumped, false);
    m_hasStepped = true;
    m_time += distance;
    const float end = distance > 0.0f ? Length() : 0.0f;
    if (std::abs(m_time - end) < kTimeToleranceSeconds) {
        m_time = end;
    }
}

// A step covers its end but not its start, except after a jump, so a time on the border of two
// steps counts once.
bool ClipState::HasJustPassed(float p_eventTime) const {
    const bool forwards = m_time > m_stepStart;
    const auto covers = [&](float p_time) {
        if (p_time == m_stepStart) {
            return m_stepIncludesStart;
        }
        return forwards ? p_time > m_stepStart && p_time <= m_time : p_time < m_stepStart && p_time >= m_time;
    };
    // The latest repeat that the clip has reached, in the direction that it runs.
    const auto coversRepeat = [&](float p_time, float p_period) {
        // With a period of 2, a call at 0.5 and a step from 4.3 to 4.6, 4.1 / 2 = 2.05 is floored
        // to 2, and 0.5 + 2 * 2 = 4.5 is covered. A step across several repeats still makes one
        // call.
        const float periods = (m_time - p_time) / p_period;
        return covers(p_time + (forwards ? std::floor(periods) : std::ceil(periods)) * p_period);
    };

    if (m_wrap == WrapMode::Loop && Length() > 0.0f) {
        return coversRepeat(p_eventTime, Length());
    }
    if (m_wrap == WrapMode::PingPong && Length() > 0.0f) {
        // The way back passes the time mirrored: with a length of 2, a call at 0.5 comes at 0.5,
        // 3.5, 4.5 and so on.
        return coversRepeat(p_eventTime, 2.0f * Length()) || coversRepeat(-p_eventTime, 2.0f * Length());
    }
    return covers(p_eventTime);
}

bool ClipState::HasRunOut() const {
    return m_wrap == WrapMode::Once && m_hasStepped && (m_time > m_stepStart ? m_time >= Length() : m_time <= 0.0f);
}

ClipState::Pose ClipState::CurrentPose() const {
    if (!m_enabled) {
        return {};
    }
    if (m_wrap == WrapMode::Loop && Length() > 0.0f) {
        return {Repeat(m_time, Length()), m_weight};
    }
    if (m_wrap == WrapMode::PingPong && Length() > 0.0f) {
        return {PingPong(m_time, Length()), m_weight};
    }
    return {Clamp(m_time, 0.0f, Length()), m_weight};
}

ClipState& ClipMixer::Add(std::string p_name, std::shared_ptr<const AnimationClip> p_clip) {
    m_states.push_back(std::make_unique<ClipState>(std::move(p_name), std::move(p_clip)));
    m_running.reserve(m_states.size());
    return *m_states.back();
}

void ClipMixer::Bind(Object& p_object) {
    CheckReport report;
    for (const std::unique_ptr<ClipState>& state : m_states) {
        if (!std::exchange(state->m_isBound, true)) {
            BindState(*state, p_object, report);
        }
    }
    for (const std::string& fault : report.Faults()) {
        LogError("{} (animating '{}')", fault, p_object.Path());
    }
}

void ClipMixer::Check(const AnimationClip& p_clip, Object& p_object, CheckReport& p_report) {
    for (const AnimationClip::Track& track : p_clip.Tracks()) {
        p_report.Try([&] { BindTrack(track, p_object); });
    }
    for (const AnimationClip::TimedCalls& event : p_clip.Events()) {
        p_report.Try([&] { Action::FromNode(event.calls, Scope{&p_object}); });
    }
}

void ClipMixer::BindState(ClipState& p_state, Object& p_object, CheckReport& p_faults) {
    for (const AnimationClip::Track& track : p_state.m_clip->Tracks()) {
        p_faults.Try([&] { p_state.m_tracks.push_back({&track, FieldIndex(BindTrack(track, p_object))}); });
    }
    for (const AnimationClip::TimedCalls& event : p_state.m_clip->Events()) {
        // Added before the parsing that may fail, since `RaiseEvents` pairs `m_events` with the
        // clip's events by index.
        Action& action = p_state.m_events.emplace_back();
        p_faults.Try([&] { action = Action::FromNode(event.calls, Scope{&p_object}); });
    }
}

// Tracks on the same field must share an entry, or their weights could not be set against each
// other. The rest value is what the field holds when it is first bound.
std::size_t ClipMixer::FieldIndex(const FieldBinding& p_binding) {
    for (std::size_t index = 0; index < m_fields.size(); ++index) {
        if (m_fields[index].binding == p_binding) {
            return index;
        }
    }
    const Vec4 rest = p_binding.Channels() > 0 ? p_binding.Get() : Vec4();
    m_fields.push_back({p_binding, rest, p_binding.Type() == typeid(bool)});
    return m_fields.size() - 1;
}

void ClipMixer::Step(float p_seconds) {
    bool anyRuns = false;
    for (const std::unique_ptr<ClipState>& state : m_states) {
        if (state->m_enabled) {
            state->Advance(p_seconds);
            anyRuns = true;
        }
    }
    if (!anyRuns) {
        return;
    }
    Apply();
    // By index, since a call may add a clip.
    for (std::size_t index = 0; index < m_states.size(); ++index) {
        ClipState& state = *m_states[index];
        RaiseEvents(state);
        if (state.HasRunOut()) {
            state.Stop();
        }
        // Left set, it would make a clip that is disabled or stands still in the next step repeat
        // its calls.
        state.m_hasStepped = false;
    }
}

void ClipMixer::RaiseEvents(ClipState& p_state) {
    for (std::size_t index = 0; index < p_state.m_events.size() && p_state.m_hasStepped; ++index) {
        if (p_state.HasJustPassed(p_state.m_clip->Events()[index].time)) {
            p_state.m_events[index].Invoke();
        }
    }
}

// `m_isApplying` is tested first because `CollectRunning` rebuilds `m_running` and records poses
// as applied. In a nested call that would disturb the loop below and hide the new clip from the
// next step.
void ClipMixer::Apply() {
    // Writing a field may switch an object on, whose components may play a clip here; the next step shows that one.
    if (m_isApplying || !CollectRunning()) {
        return;
    }
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } const guard{m_isApplying = true};

    for (std::size_t index = 0; index < m_running.size(); ++index) {
        if (index > 0 && m_running[index]->m_layer != m_running[index - 1]->m_layer) {
            for (Field& field : m_fields) {
                field.weightAbove = field.weight;
            }
        }
        Mix(*m_running[index]);
    }
    WriteFields();
}

bool ClipMixer::CollectRunning() {
    bool hasChanged = false;
    m_running.clear();
    for (const std::unique_ptr<ClipState>& state : m_states) {
        const ClipState::Pose pose = state->CurrentPose();
        // The right side of `|=` runs for each state, so every pose is recorded even after a
        // change was found. Only time and weight count as a change.
        hasChanged |= std::exchange(state->m_appliedPose, pose) != pose;
        if (pose.weight > 0.0f) {
            const auto isBelow = [&](const ClipState* p_other) { return p_other->m_layer < state->m_layer; };
            m_running.insert(std::find_if(m_running.begin(), m_running.end(), isBelow), state.get());
        }
    }
    return hasChanged;
}

void ClipMixer::Mix(ClipState& p_state) {
    const auto [time, weight] = p_state.m_appliedPose;
    for (ClipState::BoundTrack& bound : p_state.m_tracks) {
        Field& field = m_fields[bound.field];
        const AnimationClip::Track& track = *bound.track;
        if (!track.isNumeric || field.binding.Channels() == 0) {
            const AnimationClip::Key* key = &track.keys[track.KeyAt(time)];
            if (std::exchange(bound.assigned, key) != key) {
                field.binding.Assign(key->source);
            }
            continue;
        }
        const Vec4 value = field.isSwitch ? track.keys[track.KeyAt(time)].numbers : track.Evaluate(time);
        if (p_state.m_blendMode == BlendMode::Additive) {
            // A first key of 2, a value of 5 and a weight of 0.5 add 1.5, whatever the layers
            // above have taken.
            field.added += (value - track.keys.front().numbers) * weight;
        } else {
            // An upper clip at 0.75 leaves 0.25 to a lower one of weight 1. Clips of one layer do
            // not cut each other's share, as `weightAbove` changes only between layers.
            const float share = weight * std::max(0.0f, 1.0f - field.weightAbove);
            field.blended += value * share;
            field.weight += share;
        }
        field.isDriven = true;
    }
}

void ClipMixer::WriteFields() {
    for (std::size_t index = 0; index < m_fields.size(); ++index) {
        Field& field = m_fields[index];
        if (field.isDriven) {
            // Dividing by the total makes a lone clip at weight 0.3 show its full value: 10 * 0.3
            // / 0.3 = 10. The rest value stands in where only additive clips drive the field.
            const Vec4 value = (field.weight > 0.0f ? field.blended / field.weight : field.rest) + field.added;
            field = {field.binding, field.rest, field.isSwitch};
            field.binding.Set(value);
        }
    }
}

}  // namespace engine
