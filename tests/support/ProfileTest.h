#pragma once

#include "progression/items/GameItemContainer.h"
#include "progression/items/PlayerItemContainer.h"
#include "progression/profile/UserProfilePersistence.h"
#include "services/social/DesktopGameServices.h"
#include "services/social/SocialManager.h"
#include "support/GameTest.h"

namespace velmora {

/// A game without scenes, for tests of the profile: signed out, and with nothing loaded yet.
class ProfileTest : public GameTest {
protected:
    using Request = DesktopGameServices::Request;
    using Fault = DesktopGameServices::Fault;

    static UserProfilePersistence& Persistence() { return UserProfilePersistence::Instance(); }
    static UserProfile& Profile() { return *Persistence().GetUserProfile(); }
    static DesktopGameServices& Services() { return dynamic_cast<DesktopGameServices&>(GameServices::Instance()); }

    /// Loads through the facade, and waits for it.
    void LoadProfile() {
        bool loaded = false;
        Persistence().Load([&](const auto& /*p_profile*/) { loaded = true; });
        ASSERT_TRUE(StepUntil([&] { return loaded; }));
    }

    /// With the platform alone, so that the game starts no load of its own.
    void SignIn() {
        Services().SignIn(nullptr);
        ASSERT_TRUE(StepUntil([] { return Services().IsSignedIn(); }));
    }

    template <class Record>
    static std::shared_ptr<Record> RecordOf(std::string_view p_itemId) {
        GameItem item;
        item.ItemId = item.ItemName = p_itemId;
        return std::make_shared<Record>(item);
    }

    static std::shared_ptr<PlayerRace> Result(std::string_view p_raceId, int p_position, int p_tokens = 0) {
        const std::shared_ptr<PlayerRace> record = RecordOf<PlayerRace>(p_raceId);
        record->BestPosition = p_position;
        record->TokensCollected = p_tokens;
        return record;
    }

    template <class Record>
    static std::vector<std::string> IdsOf(const std::vector<std::shared_ptr<Record>>& p_records) {
        std::vector<std::string> ids;
        for (const std::shared_ptr<Record>& record : p_records) {
            ids.push_back(record->BaseGameItemId);
        }
        return ids;
    }
};

}  // namespace velmora
