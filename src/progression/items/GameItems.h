#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Callback.h"
#include "engine/base/Math.h"

namespace engine {
class AnimationClip;
class Texture;
}  // namespace engine

namespace velmora {

enum class UpgradeType;

/// Races and cities with "tutorial" in their id teach the game, and count towards no progress.
bool IsTutorialId(std::string_view p_itemId);
/// Cups with "ev_" in their id are special events, outside the tour.
bool IsEventCupId(std::string_view p_cupId);

/// A piece of the game's fixed content; see docs/progression.md.
struct GameItem {
    virtual ~GameItem() = default;

    /// Unique across all kinds of item in a container.
    std::string ItemId;
    /// The text key of its name. For a car or an upgrade, what comes before "_name" and "_description".
    std::string ItemName;
    /// Where the content defines it.
    engine::Location Source;
};

/// One race. Its id is also the name of its track file and of its scene.
struct Race : GameItem {
    std::string CityId;
    std::string CupId;
    /// The tokens of a first place.
    int TokenPrize = 0;
    bool UsesFormula1Grid = false;
    bool IsRaceMirrored = false;
    bool IsChallengeRace = false;

    // The rest is derived from the track file.
    int NumberOfLaps = 0;
    int NumberOfCoins = 0;
    /// One lap, in metres.
    float RaceDistance = 0.0f;
    /// The road from above in x and y, fitted into [-1, 1], from the start line round to it again.
    std::vector<engine::Vec3> MinimapPoints;
    double RaceSelectMinimapScale = 2.0;
    double MinimapScale = 0.0;
    double MinimapRotation = 0.0;  // degrees
    double FinishLinePercentage = 0.0;
    /// Keys of the backdrop's textures and of the environment's clip.
    std::string DayTexture;
    std::string NightTexture;
    std::string AlphaTexture;
    std::string Animation;
    /// `Animation` as the track gives it, for a championship to put back after it has drawn another.
    std::string AuthoredAnimation;
};

/// A place on a cup's map, with its races.
struct City : GameItem {
    /// The token total at which it opens.
    int TokenCost = 0;
    std::string CupId;
    std::vector<std::string> RacesIds;
    /// A podium in a bonus city earns an upgrade.
    bool IsBonus = false;
    bool IsSpecial = false;
    /// The car won by winning all its races, in a bonus or special city.
    std::string PrizeCar;

    int NumberOfRaces() const { return static_cast<int>(RacesIds.size()); }
    void AddRace(const std::string& p_raceId);
};

/// One page of the world map.
struct Cup : GameItem {
    /// The token total at which it opens.
    int TokenCost = 0;
    std::vector<std::string> CityIds;
    /// The car won by winning every race of its normal cities.
    std::string PrizeCar;

    void AddCity(const std::string& p_cityId);
};

/// A part that improves every car the player owns.
struct Upgrade : GameItem {
    struct UpgradeValues {
        UpgradeType Type{};
        double Value = 0.0;
    };

    int BitMaskValue = 1;
    std::vector<UpgradeValues> UpgradeNumbers;
};

/// The backdrop that the menus show behind a race's card.
struct RaceUIData {
    std::shared_ptr<engine::Texture> DayTexture;
    std::shared_ptr<engine::Texture> NightTexture;
    std::shared_ptr<engine::Texture> AlphaTexture;

    /// Waits until the bundles are loaded, then answers with (success, clip).
    static void GetAnimationClipFromBundle(std::string p_key,
                                           engine::Callback<bool, std::shared_ptr<engine::AnimationClip>> p_onComplete);
};

}  // namespace velmora
