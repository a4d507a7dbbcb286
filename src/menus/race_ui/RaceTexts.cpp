/*
 * Writes race times and places into text objects of the interface. A TimeFields is built from one
 * content node that names a holder object and finds its three texts there by name, while a
 * PositionFields declares each text as a required field. After that both only write strings
 * through their handles, so the handles must be set before a time or place is shown.
 */
#include "menus/race_ui/RaceTexts.h"

#include <chrono>

#include "engine/base/Strings.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "menus/race_ui/hud/HudController.h"

namespace velmora {

TimeFields TimeFields::FromNode(const engine::Node& p_node, const engine::Scope& p_scope) {
    const engine::Object& holder = p_scope.Resolve(p_node.AsString(), p_node.Where());
    const auto textCalled = [&](std::string_view p_name) {
        // A missing child and a child without a text component are reported alike, at the node
        // that named the holder.
        const engine::Handle<engine::Object> child = holder.Find(p_name);
        if (!child || !child->Get<engine::Text>()) {
            p_node.Fail(fmt::format("expected an object with a text called \"{}\"", p_name));
        }
        return child->Get<engine::Text>();
    };
    return {textCalled("minutes"), textCalled("seconds"), textCalled("hundredths")};
}

void TimeFields::Remap(const engine::CopyMap& p_copies) {
    for (engine::Handle<engine::Text>* text : {&Minutes, &Seconds, &Hundredths}) {
        engine::RemapValue(*text, p_copies);
    }
}

void TimeFields::Show(double p_seconds) const {
    if (p_seconds < 0.0) {
        Minutes->SetText("--'");
        Seconds->SetText("--''");
        Hundredths->SetText("--");
        return;
    }
    // Rounding to whole milliseconds comes before the split, so a carry reaches every field:
    // 59.9996 becomes 60000 ms and shows 01' 00'' 00.
    const std::chrono::hh_mm_ss time{std::chrono::milliseconds(std::llround(p_seconds * 1000.0))};
    Minutes->SetText(engine::Format("{0:00}'", time.minutes().count()));
    Seconds->SetText(engine::Format("{0:00}''", time.seconds().count()));
    // The rest is cut to hundredths, not rounded: 83.456 leaves 456 ms and shows 45.
    Hundredths->SetText(engine::Format("{0:00}", time.subseconds().count() / 10));
}

void PositionFields::Describe(engine::Schema<PositionFields>& p_schema) {
    p_schema.Field("position", &PositionFields::Position).Required();
    p_schema.Field("suffix", &PositionFields::Suffix).Required();
}

void PositionFields::Show(int p_position) const {
    Position->SetText(std::to_string(p_position));
    Suffix->SetText(HudController::GetOrdinal(p_position));
}

void PositionFields::ShowInCapitals(int p_position) const {
    Position->SetText(std::to_string(p_position));
    Suffix->SetText(engine::ToUpper(HudController::GetOrdinal(p_position)));
}

}  // namespace velmora
