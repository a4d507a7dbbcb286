/*
 * Describes popups and their links to races as data, picks their texts by language and keeps a
 * cooldown for each popup in the preferences. The first CallToActionHandler created becomes the
 * shared instance, which GetPopup searches by id.
 */
#include "services/popups/CallToActionHandler.h"

#include "engine/platform/Preferences.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"
#include "progression/localization/TextLocalization.h"

namespace velmora {

PopupText PopupText::FromNode(const engine::Node& p_node) {
    p_node.AllowKeys({"pt", "en", "es", "fr", "de", "it", "jp", "cs", "tw", "kr"});
    return {engine::ReadAs<decltype(ByLanguage)>(p_node)};
}

std::string PopupText::Localized() const {
    // An empty text counts as missing, so English steps in for it. The result is empty only when
    // that fails too.
    for (const std::string& language : {std::string(TextLocalization::CurrentLanguage()), std::string("en")}) {
        if (const auto found = ByLanguage.find(language); found != ByLanguage.end() && !found->second.empty()) {
            return found->second;
        }
    }
    return {};
}

void Popup::Describe(engine::Schema<Popup>& p_schema) {
    p_schema.Field("id", &Popup::Id).Required();
    p_schema.Field("title", &Popup::TitleLocalization);
    p_schema.Field("text", &Popup::LocalizationText);
    p_schema.Field("button_text", &Popup::ButtonText);
    p_schema.Field("status", &Popup::Status);
    p_schema.Field("has_button", &Popup::HasButton);
    p_schema.Field("cooldown_minutes", &Popup::CooldownMinutes);
    p_schema.Field("do_action", &Popup::Action);
    p_schema.Field("image", &Popup::Image);
}

bool Popup::PopupWithAllInputsValid() const {
    return !GetTitleLocalized().empty() && !GetTextLocalized().empty() && !GetButtonTextLocalized().empty() && Image;
}

int CooldownClockNow() {
    using namespace std::chrono;
    // One day after this date the clock reads 86400. Counting from here keeps the seconds within
    // an int until 2088.
    constexpr sys_days kEpoch = 2020y / January / 1;
    return static_cast<int>(duration_cast<seconds>(engine::WallClock::UtcNow() - kEpoch).count());
}

bool Popup::IsCoolingDown() const {
    // The stored number is the end of the cooldown, and a popup without one isn't cooling down.
    // The id is itself the preference key, so popups that share an id share a cooldown.
    return engine::Preferences::Has(Id) && engine::Preferences::GetInt(Id) >= CooldownClockNow();
}

void Popup::StartCooldown() const {
    constexpr int kShortestSeconds = 300;
    const int seconds = CooldownMinutes * 60;
    engine::Preferences::SetInt(Id, CooldownClockNow() + seconds + (seconds < kShortestSeconds ? kShortestSeconds : 0));
}

void CallToActionHandler::RaceWithPopupAfter::Describe(engine::Schema<RaceWithPopupAfter>& p_schema) {
    p_schema.Field("race_id", &RaceWithPopupAfter::RaceId).Required();
    p_schema.Field("popup_id", &RaceWithPopupAfter::PopupId).Required();
}

void CallToActionHandler::Describe(engine::Schema<CallToActionHandler>& p_schema) {
    p_schema.Field("popups", &CallToActionHandler::Popups);
    p_schema.Field("races_with_popup_after", &CallToActionHandler::RacesWithPopupAfter);
}

void CallToActionHandler::OnCreate() {
    // A second handler destroys its own object and returns before it can replace the shared one.
    if (s_instance) {
        engine::Destroy(GetObject());
        return;
    }
    s_instance = this;
    engine::KeepAcrossScenes(GetObject());
}

const Popup* CallToActionHandler::GetPopup(std::string_view p_id) {
    if (!s_instance) {
        return nullptr;
    }
    // The first match wins among duplicate ids. The pointer leads into the Popups vector, so it
    // must not be kept across a change to that.
    const auto found = std::ranges::find(s_instance->Popups, p_id, &Popup::Id);
    return found == s_instance->Popups.end() ? nullptr : &*found;
}

}  // namespace velmora
