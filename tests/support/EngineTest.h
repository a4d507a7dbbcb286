#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"

namespace engine {

/// The real engine without a window, on a simulated clock, with a temporary data folder. Content is the game's, below
/// whatever the test writes. A logged error that the test does not take fails it.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Starts the application; override it to register test types or change `Settings` first.
    void SetUp() override;
    void TearDown() override;
    /// Ends the application as closing the game does, which leaves the data folder to another copy.
    virtual void Quit() { m_application.reset(); }

    PlatformSettings& Settings() { return m_settings; }
    Application& App() { return *m_application; }
    const std::filesystem::path& TempFolder() const { return m_folder; }
    /// The top of the repository.
    static std::filesystem::path SourceFolder();

    /// `WriteContent("templates/lamp.yaml", "...")`.
    void WriteContent(std::string_view p_relativePath, std::string_view p_text);
    /// Writes a scene file with this text and loads it additively.
    Scene& LoadScene(std::string_view p_yaml);

    void Step(int p_count = 1);
    void StepSeconds(float p_seconds);
    /// Answers whether the condition came true within this much engine time.
    bool StepUntil(const std::function<bool()>& p_condition, float p_seconds = 30.0f);

    /// The lines logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(m_errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(m_warnings, {}); }

private:
    std::filesystem::path m_folder;
    PlatformSettings m_settings;
    std::vector<std::string> m_errors;
    std::vector<std::string> m_warnings;
    LogListener m_listener;
    std::unique_ptr<Application> m_application;
    int m_sceneCount = 0;
};

}  // namespace engine
