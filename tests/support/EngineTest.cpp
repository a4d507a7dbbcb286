/*
 * Runs the engine for one test in a temporary folder, with a fixed seed and a simulated clock. The
 * constructor prepares settings and registration, SetUp starts the application, and the step
 * methods move it forward. A listener collects warnings and errors from construction on, and
 * TearDown fails the test for errors that were not taken.
 */
#include "support/EngineTest.h"

#include <fstream>

#include "engine/Register.h"
#include "engine/base/Random.h"
#include "engine/platform/Files.h"
#include "engine/scene/Registry.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path BuildFolder() {
    // Follows the link to the running program, so the result does not depend on the working
    // directory.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace

EngineTest::EngineTest()
    : m_folder(MakeTemporaryFolder()), m_listener([this](LogLevel p_level, std::string_view p_text) {
          if (p_level != LogLevel::Info) {
              (p_level == LogLevel::Error ? m_errors : m_warnings).emplace_back(p_text);
          }
      }) {
    m_settings.headless = true;
    m_settings.dataFolder = m_folder / "data";
    RegisterEngine(Registry::Instance());
    Random::Shared().Seed(1);
    WallClock::Simulate(std::chrono::sys_days(std::chrono::year(2026) / 3 / 1) + std::chrono::hours(12));
}

EngineTest::~EngineTest() {
    // The application goes before the folder it keeps its data in. The error code keeps a failed
    // removal from throwing out of the destructor.
    m_application.reset();
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
}

void EngineTest::SetUp() {
    m_application = std::make_unique<Application>(
        m_settings, std::vector{m_folder / "content", SourceFolder() / "content", BuildFolder() / "content"});
}

void EngineTest::TearDown() {
    // Ended before the check, so that errors logged while closing count too.
    m_application.reset();
    EXPECT_THAT(m_errors, ::testing::IsEmpty()) << "errors were logged";
}

fs::path EngineTest::SourceFolder() {
    return (BuildFolder() / VELMORA_SOURCE_FROM_BUILD).lexically_normal();
}

void EngineTest::WriteContent(std::string_view p_relativePath, std::string_view p_text) {
    const fs::path path = m_folder / "content" / p_relativePath;
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(path, std::ios::binary) << p_text;
}

Scene& EngineTest::LoadScene(std::string_view p_yaml) {
    // The counter gives each scene a file of its own, so one test can load several.
    const std::string name = fmt::format("test_{}", ++m_sceneCount);
    WriteContent(fmt::format("scenes/{}.yaml", name), p_yaml);
    return Scenes::LoadNow(name, LoadMode::Additive);
}

void EngineTest::Step(int p_count) {
    for (int step = 0; step < p_count; ++step) {
        m_application->Step();
    }
}

void EngineTest::StepSeconds(float p_seconds) {
    Step(RoundToInt(p_seconds * kStepsPerSecond));
}

bool EngineTest::StepUntil(const std::function<bool()>& p_condition, float p_seconds) {
    // The condition is asked before each step, so one that already holds costs no time. It is
    // asked again at the end, as the last step may have fulfilled it.
    for (int left = RoundToInt(p_seconds * kStepsPerSecond); left > 0 && !p_condition(); --left) {
        Step();
    }
    return p_condition();
}

}  // namespace engine
