/*
 * Turns recipes and scores into finished Ogg files by ordering the work of the Studio, the motor
 * and the score expander. An effect is built from layers that are levelled one by one, mixed at
 * their start times, processed together, then looped or trimmed. Music is one performance folded
 * to its played length. Both paths set the loudness after every step that changes the level, and
 * soften peaks last, since the gain may push samples past full scale.
 */
#include "Recipes.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "Figures.h"
#include "Motor.h"

namespace sound {
namespace {

constexpr double kMusicLoudness = -17;  // LUFS
constexpr int kDefaultTempo = 150;
constexpr const char* kRumbleFilter = "highpass 30";  // some instruments sit off centre
constexpr const char* kMusicEffects = "highpass 30 treble 3 5000";

// Optional fields fall back to a default when absent, so a misspelled one would go unnoticed
// without this check.
void RequireKnownFields(const YAML::Node& p_node, std::initializer_list<std::string_view> p_known) {
    for (const auto& field : p_node) {
        if (std::ranges::find(p_known, field.first.Scalar()) == p_known.end()) {
            throw std::runtime_error(
                fmt::format("unknown field '{}'; expected one of {}", field.first.Scalar(), fmt::join(p_known, ", ")));
        }
    }
}

template <class T>
T ValueOr(const YAML::Node& p_node, T p_fallback) {
    // The fallback covers an absent field only; a value of the wrong type still throws.
    return p_node ? p_node.as<T>() : p_fallback;
}

Wave MotorLayer(const YAML::Node& p_layer) {
    const YAML::Node motor = p_layer["motor"];
    RequireKnownFields(motor, {"cycle_hertz", "firings", "pipes", "rasp"});
    std::vector<RevKey> keys;
    // Each rev must be a list of exactly three numbers, or the conversion throws.
    for (const auto& [seconds, pitch, throttle] : p_layer["revs"].as<std::vector<std::array<double, 3>>>()) {
        keys.push_back({seconds, pitch, throttle});
    }
    // The values are matched to the fields of Motor by position, so the two orders have to agree.
    // All four are required here, even where Motor has a default.
    return RunMotor({motor["cycle_hertz"].as<double>(), motor["firings"].as<std::vector<double>>(),
                     motor["pipes"].as<std::vector<double>>(), motor["rasp"].as<double>()},
                    keys);
}

Wave NotesLayer(const Studio& p_studio, const YAML::Node& p_layer, int p_tempo) {
    const auto instrument = p_layer["program"].as<std::string>();
    // Lengths count in sixteenths, so the closing z4 is a rest of one quarter note. Drums are
    // chosen by channel, since General MIDI keeps channel 10 for percussion.
    const std::string score = fmt::format(
        "X:1\nM:none\nL:1/16\nQ:1/4={}\nK:C\n%%MIDI {}\n%%MIDI control 91 70\n%%MIDI nobeataccents\n"
        "%%MIDI chordattack 0\n%%propagate-accidentals not\n{} z4\n",
        p_tempo, instrument == "drums" ? "channel 10" : "program " + instrument, p_layer["notes"].as<std::string>());
    return p_studio.Apply(kRumbleFilter, p_studio.Perform(score).Sound);
}

/// Every layer is brought to the same loudness first, so that its gain says how it stands against the others.
Wave MakeLayer(const Studio& p_studio, const YAML::Node& p_layer, int p_channels, int p_tempo) {
    RequireKnownFields(p_layer, {"synth", "notes", "program", "motor", "revs", "sox", "gain", "at"});
    Wave wave;
    if (p_layer["motor"]) {
        wave = MotorLayer(p_layer);
    } else if (p_layer["notes"]) {
        wave = NotesLayer(p_studio, p_layer, p_tempo);
    } else {
        wave = p_studio.Synthesise(p_layer["synth"].as<std::string>(), p_channels);
    }
    // This comes before the layer's effects so that they work on the recipe's channel count. They
    // must keep that count, because Mix adds samples by index.
    wave = wave.WithChannels(p_channels);
    if (p_layer["sox"]) {
        wave = p_studio.Apply(p_layer["sox"].as<std::string>(), std::move(wave));
    }
    // This follows the effects because Apply does not preserve the level. A layer measured at -20
    // with a gain of -6 is raised by 14 dB, about 5 times.
    wave.Amplify(ToGain(ValueOr(p_layer["gain"], 0.0) - wave.PeakLoudness()));
    return wave;
}

Wave MakeEffect(const Studio& p_studio, const YAML::Node& p_recipe) {
    RequireKnownFields(p_recipe, {"loudness", "stereo", "loop", "tempo", "layers", "sox"});
    Wave wave{ValueOr(p_recipe["stereo"], false) ? 2 : 1, {}};
    for (const YAML::Node& layer : p_recipe["layers"]) {
        wave.Mix(MakeLayer(p_studio, layer, wave.Channels, ValueOr(p_recipe["tempo"], kDefaultTempo)),
                 ToFrames(ValueOr(layer["at"], 0.0)));
    }
    // Effects run before the fold, so an echo that outlasts the loop is carried round to its
    // start.
    if (p_recipe["sox"]) {
        wave = p_studio.Apply(p_recipe["sox"].as<std::string>(), std::move(wave));
    }
    if (p_recipe["loop"]) {
        wave.FoldIntoLoop(ToFrames(p_recipe["loop"].as<double>()));
    } else {
        // Only sounds that do not loop are trimmed, because a loop has to keep its exact length.
        wave.TrimTail();
    }
    wave.Amplify(ToGain(p_recipe["loudness"].as<double>() - wave.PeakLoudness()));
    wave.SoftenPeaks();
    return wave;
}

}  // namespace

void MakeEffects(const Studio& p_studio, const std::filesystem::path& p_recipes,
                 const std::filesystem::path& p_folder) {
    const YAML::Node file = YAML::LoadFile(p_recipes);
    RequireKnownFields(file, {"shared", "sounds"});
    for (const auto& sound : file["sounds"]) {
        const std::string& name = sound.first.Scalar();
        try {
            MakeEffect(p_studio, sound.second).Write(p_folder / (name + ".ogg"));
        } catch (const std::exception& error) {
            // The parser counts lines from 0. The first failure ends the run, and files written
            // before it remain.
            throw std::runtime_error(fmt::format("line {}: {}: {}", sound.first.Mark().line + 1, name, error.what()));
        }
    }
}

void MakeMusic(const Studio& p_studio, const std::filesystem::path& p_score, const std::filesystem::path& p_folder) {
    Performance performance = p_studio.Perform(ExpandScore(p_score));
    Wave wave = p_studio.Apply(kMusicEffects, std::move(performance.Sound));
    // Trimming first fades out the tail, so it does not stop abruptly once the fold has laid it
    // over the opening.
    wave.TrimTail();
    wave.FoldIntoLoop(ToFrames(performance.Seconds));
    // Music is levelled by its mean, whereas effects are levelled by their loudest moment.
    wave.Amplify(ToGain(kMusicLoudness - wave.MeanLoudness()));
    wave.SoftenPeaks();
    wave.Write(p_folder / p_score.filename().replace_extension(".ogg"));
}

}  // namespace sound
