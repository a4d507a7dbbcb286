/*
 * Builds clips from YAML nodes and evaluates their tracks. `Load`, and `Read` for a clip written
 * in place, go through `Parse`, which reads the clip's default ease, then the tracks key by key,
 * then the events. `AddKey` keeps the times rising and `AddTrack` refuses a track without keys;
 * `KeyAt` and `Evaluate` rely on both and do not check again.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/base/Strings.h"
#include "engine/scene/Values.h"

namespace engine {

namespace {

float ReadTime(std::string_view p_text, const Node& p_blamed) {
    const std::optional<float> time = ParseFloat(p_text);
    // Infinity and NaN can parse as floats, and NaN would slip through the order check in
    // `AddKey`, since its comparisons are false.
    if (!time || !std::isfinite(*time) || *time < 0.0f) {
        p_blamed.Fail(fmt::format("expected a time in seconds, not '{}'", p_text));
    }
    return *time;
}

bool IsColorText(const Node& p_node) {
    return p_node.IsScalar() && p_node.AsString().starts_with('#');
}

/// Nothing for a word. Channels that a list leaves out are 1, so that [r, g, b] is opaque.
std::optional<Vec4> ReadNumbers(const Node& p_value) {
    // A colour may also be a list that begins with one, so this test comes before the list is read
    // as plain numbers.
    if (IsColorText(p_value) || (p_value.IsList() && !p_value.Items().empty() && IsColorText(p_value.Items()[0]))) {
        const Color color = p_value.AsColor();
        return Vec4(color.r, color.g, color.b, color.a);
    }
    if (p_value.IsList()) {
        Vec4 numbers(1.0f);
        int channel = 0;
        for (const Node& item : p_value.Items()) {
            if (channel == Vec4::length()) {
                p_value.Fail("expected at most four numbers");
            }
            numbers[channel++] = item.AsFloat();
        }
        return numbers;
    }
    const std::string& text = p_value.AsString();
    if (text == "true" || text == "false") {
        return Vec4(p_value.AsBool() ? 1.0f : 0.0f);
    }
    const std::optional<float> number = ParseFloat(text);
    return number ? std::optional(Vec4(*number)) : std::nullopt;
}

/// The label is a time, and perhaps an ease after it: "0.25 out_back".
void AddKey(AnimationClip::Track& p_track, std::string_view p_label, const Node& p_value, Ease p_defaultEase) {
    // Without a space this is `npos`, and `substr(0, npos)` below takes the whole label as the
    // time.
    const std::size_t space = p_label.find(' ');
    const std::optional<Vec4> numbers = ReadNumbers(p_value);
    AnimationClip::Key key{ReadTime(p_label.substr(0, space), p_value), numbers.value_or(Vec4()), p_defaultEase,
                           p_value};
    if (space != std::string_view::npos) {
        key.ease = ReadAs<Ease>(Node::Scalar(std::string(Trim(p_label.substr(space))), p_value.Where()));
    }
    // Equal times are refused too, so two neighbouring keys have a span above 0 for `Evaluate` to
    // divide up.
    if (!p_track.keys.empty() && key.time <= p_track.keys.back().time) {
        p_value.Fail("expected the keys in order of time");
    }
    // One word among the keys makes the whole track non-numeric, and a later number does not undo
    // it.
    p_track.isNumeric = p_track.isNumeric && numbers.has_value();
    p_track.keys.push_back(std::move(key));
}

AnimationClip::Track ReadTrack(const Node::Entry& p_entry, Ease p_defaultEase) {
    AnimationClip::Track track{p_entry.key, {}, p_entry.value.Where()};
    // A bare value is a track with a single key at 0 seconds.
    if (!p_entry.value.IsMap()) {
        AddKey(track, "0", p_entry.value, p_defaultEase);
        return track;
    }
    for (const Node::Entry& key : p_entry.value.Entries()) {
        AddKey(track, key.key, key.value, p_defaultEase);
    }
    return track;
}

}  // namespace

std::size_t AnimationClip::Track::KeyAt(float p_time) const {
    // The search starts at the second key, so a time before the first key still gives index 0.
    // With keys at 0, 0.5 and 1, a time of 0.5 stops at the key at 1, and one less is index 1.
    const auto after = std::upper_bound(keys.begin() + 1, keys.end(), p_time,
                                        [](float p_wanted, const Key& p_key) { return p_wanted < p_key.time; });
    return static_cast<std::size_t>(after - keys.begin()) - 1;
}

Vec4 AnimationClip::Track::Evaluate(float p_time) const {
    const std::size_t index = KeyAt(p_time);
    const Key& from = keys[index];
    if (index + 1 == keys.size()) {
        return from.numbers;
    }
    const Key& to = keys[index + 1];
    // The ease is that of the key ahead. From 2 at 0 s to 6 at 1 s, linear, 0.25 s gives 2 + 4 *
    // 0.25 = 3.
    return from.numbers + (to.numbers - from.numbers) * ApplyEase(to.ease, InverseLerp(from.time, to.time, p_time));
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const AssetFile& p_file) {
    return Parse(p_file.ReadYaml());
}

std::shared_ptr<AnimationClip> AnimationClip::Read(const Node& p_node) {
    return p_node.IsScalar() ? Assets::Load<AnimationClip>(p_node.AsString(), p_node.Where()) : Parse(p_node);
}

std::shared_ptr<AnimationClip> AnimationClip::Parse(const Node& p_node) {
    p_node.AllowKeys({"tracks", "events", "length", "wrap", "ease", "layer"});
    auto clip = std::make_shared<AnimationClip>();
    clip->SetWhere(p_node.Where());
    // A written length is a minimum: with a length of 1, a key or an event at 1.5 makes it 1.5.
    clip->m_length = p_node["length"] ? p_node["length"].AsFloat() : 0.0f;
    clip->m_wrap = p_node["wrap"] ? ReadAs<WrapMode>(p_node["wrap"]) : WrapMode::Once;
    clip->m_layer = p_node["layer"] ? p_node["layer"].AsInt() : 0;

    const Ease ease = p_node["ease"] ? ReadAs<Ease>(p_node["ease"]) : Ease::Linear;
    for (const Node::Entry& track : p_node["tracks"].Entries()) {
        clip->AddTrack(ReadTrack(track, ease));
    }
    for (const Node::Entry& event : p_node["events"].Entries()) {
        clip->m_events.push_back({ReadTime(event.key, event.value), event.value});
        clip->m_length = std::max(clip->m_length, clip->m_events.back().time);
    }
    return clip;
}

void AnimationClip::AddTrack(Track p_track) {
    // An empty map gets this far without a key, and `back()` below needs one.
    if (p_track.keys.empty()) {
        throw ContentError(p_track.where, fmt::format("the track '{}' needs at least one key", p_track.target));
    }
    m_length = std::max(m_length, p_track.keys.back().time);
    m_tracks.push_back(std::move(p_track));
}

}  // namespace engine
