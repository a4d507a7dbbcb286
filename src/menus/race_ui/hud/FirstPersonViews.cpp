/*
 * Decides at creation whether the cockpit button and its hint stay in the race. Both destroy their
 * own object in a mode without formula cars.
 */
#include "menus/race_ui/hud/FirstPersonViews.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Schema.h"
#include "progression/modes/GameMode.h"
#include "progression/profile/EInputType.h"
#include "progression/profile/UserProfile.h"
#include "progression/profile/UserProfilePersistence.h"

namespace velmora {

void FirstPersonButtonView::Describe(engine::Schema<FirstPersonButtonView>& p_schema) {
    // Callable from content by name, since the input type is not polled after creation.
    p_schema.Method("UpdateInputType", &FirstPersonButtonView::UpdateInputType);
}

void FirstPersonButtonView::OnCreate() {
    if (CurrentGameMode().DrivesFormulaCars()) {
        UpdateInputType();
    } else {
        engine::Destroy(GetObject());
    }
}

void FirstPersonButtonView::UpdateInputType() {
    GetObject().SetActive(UserProfilePersistence::Instance().GetInputType() != EInputType::Controller);
}

void FirstPersonTutorialView::OnCreate() {
    UserProfilePersistence& persistence = UserProfilePersistence::Instance();
    // The mode is tested first, so a race in another mode does not mark the hint as seen.
    if (!CurrentGameMode().DrivesFormulaCars() ||
        std::exchange(persistence.GetUserProfile()->HasSeenFirstPersonTutorial, true)) {
        engine::Destroy(GetObject());
        return;
    }
    // Saved as the hint appears, not at the end of the race.
    persistence.CommitProfile();
    engine::Preferences::Save();
}

}  // namespace velmora
