#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Texture;
}

namespace velmora {

/// Where a popup's button leads.
enum class DoAction { WeeklyChallenges, Campaigns };

/// A popup's words by language code. English stands in for a language that is missing.
struct PopupText {
    static PopupText FromNode(const engine::Node& p_node);

    std::string Localized() const;

    std::map<std::string, std::string, std::less<>> ByLanguage;
};

/// A card that points the player to another part of the game. The screen that offers it decides when.
struct Popup {
    static void Describe(engine::Schema<Popup>& p_schema);

    std::string GetTitleLocalized() const { return TitleLocalization.Localized(); }
    std::string GetTextLocalized() const { return LocalizationText.Localized(); }
    std::string GetButtonTextLocalized() const { return ButtonText.Localized(); }
    const std::shared_ptr<engine::Texture>& GetPopupImage() const { return Image; }
    bool PopupWithAllInputsValid() const;

    /// The cooldown is kept in the preferences under the popup's id, as a second of `CooldownClockNow`.
    bool IsCoolingDown() const;
    void StartCooldown() const;

    std::string Id;
    PopupText TitleLocalization;
    PopupText LocalizationText;
    PopupText ButtonText;
    /// Whether it is switched on.
    bool Status = false;
    bool HasButton = false;
    int CooldownMinutes = 0;
    DoAction Action = DoAction::WeeklyChallenges;
    std::shared_ptr<engine::Texture> Image;
};

/// Whole seconds since the start of 2020, which fit a preferences integer until 2088.
int CooldownClockNow();

/// Holds the popups for the whole run.
class CallToActionHandler : public engine::Component {
public:
    struct RaceWithPopupAfter {
        static void Describe(engine::Schema<RaceWithPopupAfter>& p_schema);

        std::string RaceId;
        std::string PopupId;
    };

    static void Describe(engine::Schema<CallToActionHandler>& p_schema);
    static engine::Handle<CallToActionHandler> Instance() { return s_instance; }

    /// Null when there is no such popup, or no handler.
    static const Popup* GetPopup(std::string_view p_id);

    /// What the popup screen shows next.
    static inline std::string PopupIdToShow;

    std::vector<Popup> Popups;
    std::vector<RaceWithPopupAfter> RacesWithPopupAfter;

private:
    void OnCreate() override;

    static inline engine::Handle<CallToActionHandler> s_instance;
};

}  // namespace velmora
