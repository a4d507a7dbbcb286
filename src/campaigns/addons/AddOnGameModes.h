#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "race/modes/GameMode.h"

namespace velmora {

/// A mode whose races, however they end, lead back to its own screen of the main menu.
class AddOnGameMode : public GameMode {
public:
    void OnRaceQuit() override;
    void OnResultsScreenNextButtonClick() override { OnRaceQuit(); }

protected:
    /// The flag is the one of `StaticData` that sends the main menu to that screen.
    AddOnGameMode(GameModeType p_modeType, bool& p_returnFlag) : GameMode(p_modeType), m_returnFlag(p_returnFlag) {}

private:
    bool& m_returnFlag;
};

/// The seasonal campaign.
class LumbraeGameModeData : public AddOnGameMode {
public:
    LumbraeGameModeData();
};

/// The car-pack campaign.
class QuellinDLCGameModeData : public AddOnGameMode {
public:
    QuellinDLCGameModeData();
};

/// Puts a seasonal race into its mode when it is opened from elsewhere.
class SetupSceneAsLumbraeGameMode : public engine::Component {
protected:
    void OnCreate() override;
};

/// Puts a car-pack race into its mode, with its car, when it is opened from elsewhere.
class SetupSceneAsQuellinDLCGameMode : public engine::Component {
public:
    static void Describe(engine::Schema<SetupSceneAsQuellinDLCGameMode>& p_schema);

protected:
    void OnCreate() override;

private:
    std::string m_carName;
};

/// Marks a driver-campaign race. Its mode needs a chapter or a difficulty, which only the menus can choose.
class SetupSceneAsMarvekGameMode : public engine::Component {};

}  // namespace velmora
