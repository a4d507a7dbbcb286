/*
 * Gathers the names of the sound groups in the library template and reports each id that is asked
 * for but not among them. The ids come from three sources, taken in turn: the fixed list below,
 * the content files of certain folders, and the car models, whose ids are derived from their data.
 * Findings go into the given report, and the check carries on after each of them.
 */
#include "audio/SoundCheck.h"

#include <array>
#include <set>

#include "audio/GxAudio.h"
#include "audio/car/PlayerCarSound.h"
#include "core/sound/SoundGroup.h"
#include "engine/assets/Assets.h"
#include "engine/assets/CheckReport.h"
#include "engine/base/Strings.h"
#include "progression/items/CarModel.h"

namespace velmora {
namespace {

// RequireAllIn takes a text with this prefix for an id, so an id in a content file that lacks it
// would go unchecked.
constexpr std::string_view kIdPrefix = "sfx_";
// Each name is used as the folder of an asset kind with the ending .yaml, so a new folder with ids
// in it has to be added here to be searched.
constexpr std::array kFoldersWithIds{"scenes", "templates", "data", "tracks", "themes", "clips"};

/// What the game plays by name, without any content saying so.
constexpr std::array kIdsPlayedByCode{"sfx_environment_grandstands_crowd_center",
                                      "sfx_environment_grandstands_crowd_left",
                                      "sfx_environment_grandstands_crowd_right",
                                      "sfx_environment_grandstands_crowd_interlagos_center",
                                      "sfx_environment_grandstands_crowd_interlagos_left",
                                      "sfx_environment_grandstands_crowd_interlagos_right",
                                      "sfx_environment_rain",
                                      "sfx_environment_snowsand",
                                      "sfx_player_hitcrash_big",
                                      "sfx_player_hitcrash_medium",
                                      "sfx_player_hitcrash_small",
                                      "sfx_player_nitro_end",
                                      "sfx_player_nitro_fail",
                                      "sfx_player_nitro_intro",
                                      "sfx_player_nitro_loop",
                                      "sfx_ui_backmenu",
                                      "sfx_ui_buttonselect",
                                      "sfx_ui_buttontoggle",
                                      "sfx_ui_buttonupgrades",
                                      "sfx_ui_countdown_motorsounds_pradell",
                                      "sfx_ui_countdown_motorsounds_pradell_go",
                                      "sfx_ui_entermenu",
                                      "sfx_ui_fuellowwarning",
                                      "sfx_ui_get_pradell_mark_1st",
                                      "sfx_ui_get_pradell_mark_1st_pradell_theme",
                                      "sfx_ui_getallcoins",
                                      "sfx_ui_getcoin",
                                      "sfx_ui_getgas",
                                      "sfx_ui_getnitro",
                                      "sfx_ui_installupgrade",
                                      "sfx_ui_newcupinmap",
                                      "sfx_ui_newrecord",
                                      "sfx_ui_outoffuel",
                                      "sfx_ui_positionpoints",
                                      "sfx_ui_positionpoints_shine",
                                      "sfx_ui_touchtostart",
                                      "sfx_ui_victory_1st",
                                      "sfx_ui_victory_1st_pradell_sting_pradell_theme",
                                      "sfx_ui_victory_2nd",
                                      "sfx_ui_victory_3rd",
                                      "sfx_ui_victory_4th",
                                      "sfx_ui_youranoutoffuel"};

// The names are collected once by the constructor. The report is held by reference and must
// outlive the checker.
class IdChecker {
public:
    IdChecker(const engine::Object& p_library, engine::CheckReport& p_report) : m_report(p_report) {
        using Fenwold::Sonvale::View::SoundGroup;
        // Inactive groups count too, since otherwise an id whose group is switched off in the
        // template would be reported as lacking.
        for (const auto& group : p_library.GetAllInChildren<SoundGroup>(engine::Search::IncludeInactive)) {
            // The second part of the result is false when the name was already in the set, so a
            // name that occurs three times is reported twice, at its second and third group.
            if (!m_ids.insert(group->Name()).second) {
                m_report.Add(group->Where(), fmt::format("the sound '{}' is in the library twice", group->Name()));
            }
        }
    }

    void Require(const std::string& p_id, const engine::Location& p_where) {
        // The match is exact, so an id that differs in case alone counts as lacking.
        if (!m_ids.contains(p_id)) {
            m_report.Add(p_where, fmt::format("the sound library has no sound '{}'", p_id));
        }
    }

    /// Ids are plain texts wherever they stand, so they are known by their prefix.
    void RequireAllIn(const engine::Node& p_node) {
        // Maps and lists are descended into until a plain value is reached. Of a map the values
        // are searched, not the keys.
        if (p_node.IsMap()) {
            for (const engine::Node::Entry& entry : p_node.Entries()) {
                RequireAllIn(entry.value);
            }
        } else if (p_node.IsList()) {
            for (const engine::Node& item : p_node.Items()) {
                RequireAllIn(item);
            }
        } else if (p_node && p_node.AsString().starts_with(kIdPrefix) && !engine::Contains(p_node.AsString(), "$")) {
            // A text such as sfx_ui_getcoin gets here. One with a $ in it is passed over, as is a
            // node that tests false, whose text is not read at all.
            Require(p_node.AsString(), p_node.Where());
        }
    }

private:
    std::set<std::string> m_ids;
    engine::CheckReport& m_report;
};

}  // namespace

void CheckSoundIds(engine::CheckReport& p_report) {
    const engine::Object& library = *engine::Assets::LoadTemplate("audio/library");
    IdChecker checker(library, p_report);
    for (const char* id : kIdsPlayedByCode) {
        // These ids stand in no content file, so a lacking one is reported at the library itself.
        checker.Require(id, library.Where());
    }
    for (const char* folder : kFoldersWithIds) {
        const engine::AssetKind kind{folder, ".yaml"};
        for (const std::string& name : engine::Assets::List(kind)) {
            const engine::AssetFile file = engine::Assets::Find(kind, name).value();
            p_report.Try([&] { checker.RequireAllIn(engine::Node::Parse(file.ReadBytes(), file.Where().file)); });
        }
    }
    const auto cars = engine::Assets::Load<CarModelDataList>("CarModelDataList");
    for (const auto& car : cars->CarModels) {
        // A new car or motor type needs its sounds in the library to pass. Cars that share a motor
        // type ask for the same shift sound, so a lacking one is added to the report once for each
        // of them.
        checker.Require(GxAudio::StingOf(car->Name), cars->Where());
        checker.Require(PlayerEngineSound::ShiftSoundOf(*car), cars->Where());
    }
}

}  // namespace velmora
