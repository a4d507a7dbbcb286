/*
 * Builds an animation clip in memory that sets a city's sky, light and weather. The node for the
 * time of day is merged with that of the weather, then two tables map its keys to the fields they
 * drive. Colours are greyed and dimmed on the way, numbers pass unchanged, and the finished node
 * tree goes to the ordinary clip reader.
 */
#include "road/tracks/SkyClip.h"

#include "engine/animation/AnimationClip.h"
#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "road/tracks/CityTheme.h"

namespace velmora {

using engine::Color;
using engine::Node;

namespace {

/// A key of a theme's sky, and the field of the environment that it drives.
struct Channel {
    const char* key;
    const char* target;
};

// A key may appear more than once: "horizon" colours both the dome and the fog, which keeps
// distant ground and sky alike.
constexpr Channel kColors[] = {
    {"zenith", "dome:AnimatedBackgroundProperty.sky_color"},
    {"horizon", "dome:AnimatedBackgroundProperty.horizon_color"},
    {"horizon", "AnimatedRenderSettings.fog_color"},
    {"sun", "sun:AnimatedMaterialProperty.color_value"},
    {"cloud", "clouds:AnimatedCloudProperty.bright_color"},
    {"cloud_shade", "clouds:AnimatedCloudProperty.dark_color"},
    {"skyline", "skyline:AnimatedMaterialProperty.color_value"},
    {"ambient", "AnimatedRenderSettings.ambient_light"},
    {"light", "AnimatedRenderSettings.sun_color"},
};

/// The weather may replace any of these.
constexpr Channel kNumbers[] = {
    {"sun_size", "sun:AnimatedMaterialProperty.float_value1"},
    {"sun_height", "sun:AnimatedMaterialProperty.float_value2"},
    {"cloud_cover", "clouds:AnimatedCloudProperty.float_value1"},
    {"haze", "skyline:AnimatedMaterialProperty.float_value1"},
    {"stars", "stars:AnimatedMaterialProperty.float_value1"},
    {"glow", "AnimatedRenderSettings.night_glow"},
    {"fog_start", "AnimatedRenderSettings.fog_start_distance"},
    {"fog_end", "AnimatedRenderSettings.fog_end_distance"},
};

/// Drains the colour towards a cool grey of the same brightness.
Color Overcast(const Color& p_color, float p_amount) {
    // The weights add up to 1, so white has a grey of 1 and turns into 0.92, 0.97, 1 at full
    // amount. Blue is capped because its factor exceeds 1.
    const float grey = 0.3f * p_color.r + 0.55f * p_color.g + 0.15f * p_color.b;
    return engine::Lerp(p_color, Color{grey * 0.92f, grey * 0.97f, std::min(grey * 1.06f, 1.0f)}, p_amount);
}

Node Text(std::string p_text) {
    return Node::Scalar(std::move(p_text));
}

Node ToNode(const Color& p_color) {
    std::vector<Node> channels;
    for (const float channel : {p_color.r, p_color.g, p_color.b, p_color.a}) {
        channels.push_back(Text(fmt::format("{}", channel)));
    }
    return Node::List(std::move(channels));
}

template <class Enum>
const Node& Preset(const CityTheme& p_theme, std::string_view p_part, Enum p_value) {
    // The key is the enumerator's name in lower case, so renaming an enumerator also changes what
    // the themes must contain.
    return p_theme.Part(p_part).Require(engine::ToLower(engine::EnumName(p_value)));
}

}  // namespace

std::shared_ptr<engine::AnimationClip> MakeSkyClip(const CityTheme& p_theme, RaceConditions p_conditions) {
    // The weather comes second in the merge, so its values replace those of the time of day.
    const Node sky =
        Preset(p_theme, "sky", p_conditions.TimeOfDay).MergedWith(Preset(p_theme, "weather", p_conditions.Weather));
    sky.AllowKeys({"zenith", "horizon", "sun", "cloud", "cloud_shade", "skyline", "ambient", "light", "sun_size",
                   "sun_height", "cloud_cover", "haze", "stars", "glow", "fog_start", "fog_end", "grey", "dim"});
    const float grey = sky.Require("grey").AsFloat();
    const float brightness = 1.0f - sky.Require("dim").AsFloat();

    std::vector<Node::Entry> tracks;
    for (const auto& [key, target] : kColors) {
        const Color color = Overcast(p_theme.ReadColor(sky.Require(key)), grey);
        // Dimming follows the greying and scales red, green and blue alike: a "dim" of 0.25 leaves
        // three quarters of each.
        tracks.push_back({target, ToNode(color * Color{brightness, brightness, brightness})});
    }
    for (const auto& [key, target] : kNumbers) {
        tracks.push_back({target, Text(fmt::format("{}", sky.Require(key).AsFloat()))});
    }
    const bool rains = p_conditions.Weather == EWeather::Rain;
    const bool snows = p_conditions.Weather == EWeather::Snow;
    // Both tracks are written in every clip, so a dry sky switches rain and snow off explicitly.
    tracks.push_back({"rain:active", Text(rains ? "true" : "false")});
    tracks.push_back({"snow:active", Text(snows ? "true" : "false")});

    std::vector<Node::Entry> clip{
        {"wrap", Text("clamp")}, {"length", Text("1")}, {"tracks", Node::Map(std::move(tracks))}};
    // Dry weather gets no event. Otherwise the fade is called at 0.5, halfway through the clip,
    // with 2 as its argument.
    if (rains || snows) {
        const Node call = Node::Map({{rains ? ".FadeInRain" : ".FadeInSnow", Text("2")}});
        clip.push_back({"events", Node::Map({{"0.5", Node::List({call})}})});
    }
    return engine::AnimationClip::Read(Node::Map(std::move(clip)));
}

}  // namespace velmora
