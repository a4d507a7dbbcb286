/*
 * Adds the game and its script driver to the engine's fixture. Scripts run line by line against
 * the current application, and the driver lasts from the first script to Quit.
 */
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "drive/GameProbe.h"
#include "engine/base/Strings.h"
#include "engine/platform/Platform.h"

namespace velmora {

GameTest::GameTest() {
    RegisterEverything();
}

void GameTest::Launch() {
    StartGame();
    Drive("until scene title");
}

void GameTest::Drive(std::string_view p_script) {
    // Made on first use, because the application does not exist before SetUp.
    if (!m_driver) {
        m_driver = std::make_unique<drive::Driver>(App());
    }
    for (const std::string& line : engine::Split(p_script, '\n')) {
        m_driver->RunLine(line);
    }
}

void GameTest::ExpectEachQuits(std::initializer_list<std::string_view> p_lines) {
    for (const std::string_view line : p_lines) {
        // Clears the request of the line before, which would otherwise let this one pass.
        engine::Platform::CancelQuit();
        Drive(line);
        Step(12);
        EXPECT_TRUE(engine::Platform::IsQuitRequested()) << line;
    }
}

void GameTest::Quit() {
    // The driver was made for this application, so it goes first.
    m_driver.reset();
    EngineTest::Quit();
}

nlohmann::ordered_json GameTest::State() {
    return drive::DescribeState();
}

}  // namespace velmora
