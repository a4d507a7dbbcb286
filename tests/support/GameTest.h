#pragma once

#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "drive/Driver.h"
#include "support/EngineTest.h"

namespace velmora {

/// `EngineTest` with the whole game registered. Nothing runs until the test loads a scene or calls `Launch`.
class GameTest : public engine::EngineTest {
protected:
    GameTest();

    /// Starts the game as `velmora` does, and waits for the title.
    void Launch();
    /// Runs lines of a drive script; a failed line throws, which fails the test.
    void Drive(std::string_view p_script);
    /// Runs each script line in turn on a screen whose one way on is to quit, and expects each to ask for that.
    void ExpectEachQuits(std::initializer_list<std::string_view> p_lines);
    /// What the script line `state` prints.
    nlohmann::ordered_json State();
    void Quit() override;

private:
    std::unique_ptr<drive::Driver> m_driver;
};

}  // namespace velmora
