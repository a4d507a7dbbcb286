#pragma once

#include <string_view>

#include "progression/profile/UserProfilePersistence.h"
#include "support/MenuTest.h"

namespace velmora {

/// The whole game at its title, with a profile that has seen every hint and that a test can give results.
class TourTest : public MenuTest {
protected:
    void SetUp() override;

    static UserProfilePersistence& Persistence() { return UserProfilePersistence::Instance(); }
    static UserProfile& Profile() { return *Persistence().GetUserProfile(); }

    /// Records a finish that is worth this many tokens, and opens what that earns.
    static void Finish(std::string_view p_raceId, int p_position, int p_tokens);
    /// Waits until the map takes input. No dialog is due, unless the test has arranged one.
    void OpenMap();
};

}  // namespace velmora
