/*
 * Gathers the faults of all content in one report instead of stopping at the first. Steps run
 * inside CheckReport::Try, nested so that one failure costs only its own step, and Add drops
 * repeated messages. Loading fills the list of missing files, so CheckContent reads that list
 * last.
 */
#include "engine/assets/CheckReport.h"

#include <algorithm>

#include "engine/assets/Templates.h"
#include "engine/scene/Registry.h"

namespace engine {
namespace {

void CheckComponents(const Object& p_root, CheckReport& p_report) {
    for (const Handle<Component>& component : p_root.GetAllInChildren<Component>(Search::IncludeInactive)) {
        // One component's error doesn't keep the others from being checked.
        p_report.Try([&] { component->Check(p_report); });
    }
}

void CheckAssets(CheckReport& p_report) {
    for (const AssetLoader& loader : Registry::Instance().AssetLoaders()) {
        for (const std::string& name : Assets::List(loader.kind)) {
            // A file that fails to load is reported and its Check skipped.
            p_report.Try([&] { Assets::Load(loader, name, {})->Check(p_report); });
        }
    }
}

/// A template that reaches outside itself, or needs parameters, is checked where it is used.
void CheckTemplates(CheckReport& p_report) {
    for (const std::string& name : Assets::List(kTemplateFiles)) {
        p_report.Try([&] {
            if (!TemplateHasParameters(name)) {
                CheckComponents(*Assets::LoadTemplate(name), p_report);
            }
        });
    }
}

void CheckScenes(CheckReport& p_report) {
    for (const std::string& name : Scenes::Available()) {
        p_report.Try([&] {
            // If building throws, neither the components nor the rules of this scene are checked.
            const std::unique_ptr<Scene> scene = Scenes::Build(name);
            CheckComponents(scene->Root(), p_report);
            for (const auto& check : Registry::Instance().SceneChecks()) {
                p_report.Try([&] { check(*scene, p_report); });
            }
        });
    }
}

}  // namespace

void CheckReport::Add(const Location& p_where, std::string_view p_message) {
    Add(ContentError(p_where, p_message));
}

void CheckReport::Add(const ContentError& p_error) {
    // Compares the full text, place included, so the same message at two lines counts as two
    // faults.
    if (std::ranges::find(m_faults, p_error.what()) == m_faults.end()) {
        m_faults.emplace_back(p_error.what());
    }
}

CheckReport CheckContent() {
    CheckReport report;
    CheckAssets(report);
    CheckTemplates(report);
    CheckScenes(report);
    for (const auto& check : Registry::Instance().Checks()) {
        report.Try([&] { check(report); });
    }
    for (const ContentError& missing : Assets::MissingFiles()) {
        report.Add(missing);
    }
    return report;
}

}  // namespace engine
