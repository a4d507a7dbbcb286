/*
 * Brings the player's items up to date with the race results. Validate recounts the tokens, opens
 * the cups, cities and races that they and the results allow, gives the cars won, updates pending
 * upgrades and unlocks, and then commits the profile. The order matters, because later steps read
 * what earlier ones have added. Additions go through UserProfilePersistence and are preceded by a
 * test for ownership, so a repeated run adds nothing twice. The profile must be loaded before any
 * of this runs.
 */
#include "progression/rules/PlayerItemValidator.h"

#include <algorithm>

#include "progression/items/CarModel.h"
#include "progression/items/GameItemContainer.h"
#include "progression/items/PlayerItemContainer.h"
#include "progression/modes/GameMode.h"
#include "progression/profile/UserProfilePersistence.h"
#include "progression/rules/PlayerItemUtils.h"
#include "services/social/SocialManager.h"

namespace velmora::PlayerItemValidator {

namespace {

bool IsWorldTour() {
    return CurrentGameMode().AdvancesTheWorldTour();
}

bool IsOwned(std::string_view p_itemId) {
    return PlayerItemContainer::Instance().HasPlayerItem(p_itemId);
}

// The same bar as completing a normal race. A race without a record opens nothing.
bool OpensNextRace(std::string_view p_raceId) {
    const auto record = PlayerItemContainer::Instance().GetPlayerItemByTypeId<PlayerRace>(p_raceId);
    return record && record->FinishedWithin(MIN_RACE_POSITION_REQUIREMENT);
}

/// Answers whether the cup has given all that the final car asks of it.
bool GivePrizeCarsOf(const Cup& p_cup) {
    const bool cupIsGolden = PlayerItemUtils::IsCupGolden(p_cup);
    const bool bonusCityIsGolden = PlayerItemUtils::IsBonusCityGolden(p_cup);
    if (cupIsGolden) {
        GiveCar(p_cup.PrizeCar, true);
    }
    if (bonusCityIsGolden) {
        // The city can't be null here, since IsBonusCityGolden is false for a cup without one. The
        // same holds for the special city below.
        GiveCar(GetBonusCity(p_cup)->PrizeCar, true);
    }
    if (PlayerItemUtils::IsSpecialCityGolden(p_cup)) {
        GiveCar(GetSpecialCity(p_cup)->PrizeCar, true);
    }
    // The special city gives its own car but is not part of what the final car asks for.
    return cupIsGolden && bonusCityIsGolden && IsOwned(p_cup.ItemId);
}

}  // namespace

// Cups come before cars because a golden cup needs its cities open, and cars before unlocks
// because the final car's unlock tests whether that car is owned. Modes that don't advance the
// world tour can still give cars, but they leave tokens, cups and upgrades alone.
void Validate(bool p_notifyChanges) {
    UserProfilePersistence& persistence = UserProfilePersistence::Instance();
    if (IsWorldTour()) {
        const int tokens = GetUpdatedNumberOfTokens();
        ValidateCups(tokens);
        ValidateCars();
        ValidateUpgrades();
        ValidateUnlocks();
        persistence.SetNumberOfTokens(tokens, p_notifyChanges);
    } else {
        ValidateCars();
    }
    persistence.CommitProfile();
}

// Adds up all scores afresh instead of adding to the stored number, so calling it again can't
// count a race twice. Records of races that the game no longer has are left out.
int GetUpdatedNumberOfTokens() {
    int tokens = 0;
    for (const auto& record : PlayerItemContainer::Instance().GetPlayerItemsByType<PlayerRace>()) {
        if (GameItemContainer::Instance().GetRaceById(record->BaseGameItemId)) {
            tokens = AddCounters(tokens, record->Score());
        }
    }
    // A damaged save may hold negative scores, and the first cup must still open.
    return std::max(tokens, 0);
}

bool ValidateCups(int p_tokens) {
    UserProfilePersistence& persistence = UserProfilePersistence::Instance();
    bool opened = false;
    for (const std::shared_ptr<Cup>& cup : GameItemContainer::Instance().GetItemsOfType<Cup>()) {
        // A cost equal to the tokens is enough. The loop goes on after a cup that is too dear, so
        // the cups needn't be sorted by cost for this test.
        if (cup->TokenCost > p_tokens) {
            continue;
        }
        const bool isEvent = IsEventCupId(cup->ItemId);
        if (!IsOwned(cup->ItemId)) {
            persistence.AddPlayerCupToUserProfile(std::make_shared<PlayerCup>(*cup), isEvent, true);
            opened = true;
        }
        if (!isEvent && IsWorldTour()) {
            // Each affordable cup overwrites the one before, so the last in the container's order
            // remains.
            persistence.GetUserProfile()->LastUnlockedCup = cup->ItemId;
        }
        // Cities have costs of their own, so an owned cup is checked as well. The operator |=
        // evaluates its right side even when opened is already true; a short-circuiting || would
        // skip the cities.
        opened |= ValidateCities(*cup, p_tokens);
    }
    return opened;
}

bool ValidateCities(const Cup& p_cup, int p_tokens) {
    bool opened = false;
    for (const std::shared_ptr<City>& city : GameItemContainer::Instance().GetCitiesOf(p_cup)) {
        if (city->TokenCost > p_tokens) {
            continue;
        }
        if (!IsOwned(city->ItemId)) {
            UserProfilePersistence::Instance().AddPlayerCityToUserProfile(std::make_shared<PlayerCity>(*city), true);
            opened = true;
        }
        opened |= ValidateRaces(*city);
    }
    return opened;
}

bool ValidateRaces(const City& p_city) {
    bool opened = false;
    for (std::size_t index = 0; index < p_city.RacesIds.size(); ++index) {
        const std::shared_ptr<Race> race = GameItemContainer::Instance().GetRaceById(p_city.RacesIds[index]);
        // The first race opens with its city, and each later one once the race before it was
        // finished well enough. Of races A, B and C with a result for A alone, B opens and C has
        // to wait for B's.
        if (race && !IsOwned(race->ItemId) && (index == 0 || OpensNextRace(p_city.RacesIds[index - 1]))) {
            UserProfilePersistence::Instance().AddPlayerRaceToUserProfile(std::make_shared<PlayerRace>(*race), true);
            opened = true;
        }
    }
    return opened;
}

void ValidateCars() {
    // Drops an id still unread from an earlier run, before any car is given.
    UserProfilePersistence::Instance().SetLastCarUnlockedId({});
    // The starter comes first because GiveCar also selects the car: when several are given in one
    // run, the last stays chosen.
    GiveCar(kStarterCarId, true);

    bool wonEverything = true;
    for (const std::shared_ptr<Cup>& cup : GameItemContainer::Instance().GetValidCups()) {
        // With &= the call is made for each cup even after one has failed, so that later cups
        // still give their prizes.
        wonEverything &= GivePrizeCarsOf(*cup);
    }
    if (wonEverything) {
        GiveCar(kFinalCarId, true);
    }
}

// Two upgrades earned and one installed leave one pending; once the numbers match, the flag is
// cleared again.
void ValidateUpgrades() {
    const auto installed = PlayerItemContainer::Instance().GetPlayerItemsByType<PlayerUpgrade>();
    UserProfilePersistence::Instance().SetPendingUpgrade(std::ssize(installed) <
                                                         PlayerItemUtils::GetNumberOfDeservedUpgrades());
}

// Each flag is tested before it is set, so an achievement is reported once and not at every
// validation. The flags change memory; the commit in Validate stores them.
void ValidateUnlocks() {
    UserProfilePersistence& persistence = UserProfilePersistence::Instance();
    const std::shared_ptr<UserProfile> profile = persistence.GetUserProfile();
    if (!profile->ClassicTuneUnlockable.Unlocked && IsWorldTour() && PlayerItemUtils::HasFinishedGame()) {
        persistence.SetClassicTuneUnlocked(true);
        SocialManager::Instance().ReportOstUnlockedAchievement();
    }
    if (!profile->FinalCarUnlockable.Unlocked && IsOwned(kFinalCarId)) {
        persistence.SetFinalCarUnlocked(true);
        SocialManager::Instance().ReportExplorerUnlockedAchievement();
    }
    if (!profile->PixelCameraUnlockable.Unlocked && PlayerItemUtils::HasCompletedGameWithProStamp()) {
        persistence.SetPixelCameraUnlocked(true);
        SocialManager::Instance().ReportRetroUnlockedAchievement();
    }
}

// Does nothing for an unknown car or one already unlocked, so the player's choice of car survives
// repeated validation. Here p_save is passed on as the flag that rebuilds the index of player
// items.
void GiveCar(std::string_view p_carId, bool p_save) {
    UserProfilePersistence& persistence = UserProfilePersistence::Instance();
    const std::shared_ptr<CarModel> car = GameItemContainer::Instance().GetGameItem<CarModel>(p_carId);
    if (car && !persistence.HasCarUnlocked(p_carId)) {
        persistence.AddPlayerCarModelToUserProfile(std::make_shared<PlayerCarModel>(*car), p_save);
        persistence.SetLastChosenCar(p_carId);
    }
}

void GiveCarSkin(const std::string& p_skinName, bool p_save) {
    if (!p_skinName.empty() && !IsOwned(p_skinName)) {
        UserProfilePersistence::Instance().AddCarSkinToUserProfile(p_skinName, p_save);
    }
}

// Gives the first bonus city in the cup's order, or null when there is none.
std::shared_ptr<City> GetBonusCity(const Cup& p_cup) {
    const std::vector<std::shared_ptr<City>> cities = GameItemContainer::Instance().GetCitiesOf(p_cup);
    const auto bonus = std::ranges::find(cities, true, &City::IsBonus);
    return bonus == cities.end() ? nullptr : *bonus;
}

std::shared_ptr<City> GetSpecialCity(const Cup& p_cup) {
    return p_cup.ItemId == kSpecialCityCupId ? GameItemContainer::Instance().GetCityById(kSpecialCityId) : nullptr;
}

int GetTokensCollected(std::string_view p_raceId, int p_position) {
    const std::shared_ptr<Race> race = GameItemContainer::Instance().GetRaceById(p_raceId);
    // A negative prize becomes 0, which also keeps the bounds of the clamp below in order.
    const int prize = race ? std::max(race->TokenPrize, 0) : 0;
    // First place earns the whole prize, and each place further back costs one part of it.
    // Multiplying before dividing keeps the rounding small: with a prize of 10 and a requirement
    // of 4, third place loses 20 / 4 = 5, whereas 10 / 4 * 2 would take 4. Far places would go
    // below 0 without the clamp.
    return std::clamp(prize - prize * (p_position - 1) / MIN_RACE_POSITION_REQUIREMENT, 0, prize);
}

// Needs the full prize and all coins in the same race, and a record to mark. The mark is not
// withdrawn here after a weaker result.
void ValidateProScore(const Race& p_race, int p_tokensEarned, int p_coinsCollected) {
    const auto record = PlayerItemContainer::Instance().GetPlayerItemByTypeId<PlayerRace>(p_race.ItemId);
    if (record && p_tokensEarned == p_race.TokenPrize && p_coinsCollected == p_race.NumberOfCoins) {
        record->HasProScore = true;
        UserProfilePersistence::Instance().SaveCurrent();
    }
}

}  // namespace velmora::PlayerItemValidator
