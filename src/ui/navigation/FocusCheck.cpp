/*
 * Checks a scene's two ways of moving the focus without running it. A UINavControl must stand in
 * the rows of some context, and each context must belong to the manager if there is one; a control
 * with GamepadInputNav must be linked, neighbour by neighbour, to the selected button of its
 * screen. Each miss becomes an entry in the report.
 */
#include "ui/navigation/FocusCheck.h"

#include <set>

#include "engine/assets/CheckReport.h"
#include "engine/canvas/Controls.h"
#include "engine/scene/Scene.h"
#include "ui/navigation/UINavContext.h"
#include "ui/navigation/UINavContextManager.h"
#include "ui/screens/GamepadInputNav.h"
#include "ui/screens/ViewController.h"

namespace velmora {

namespace {

template <class T>
std::vector<engine::Handle<T>> AllBelow(const engine::Object& p_object) {
    // Inactive objects count, as a screen that is closed at the start must be reachable once it
    // opens.
    return p_object.GetAllInChildren<T>(engine::Search::IncludeInactive);
}

void ReportUnreachable(const engine::Component& p_control, std::string_view p_reason, engine::CheckReport& p_report) {
    p_report.Add(p_control.Where(),
                 fmt::format("the focus can't reach '{}': {}", p_control.GetObject().Path(), p_reason));
}

void CheckContexts(const engine::Object& p_root, engine::CheckReport& p_report) {
    const engine::Handle<UINavContextManager> manager =
        p_root.GetInChildren<UINavContextManager>(engine::Search::IncludeInactive);
    // Pooled over all contexts: a control needs a place in only one of them.
    std::set<const UINavControl*> listed;
    for (const engine::Handle<UINavContext>& context : AllBelow<UINavContext>(p_root)) {
        if (manager && !manager->Manages(*context)) {
            ReportUnreachable(*context, "it is not under the same top object as the UINavContextManager", p_report);
        }
        std::vector<NavControls> rows = context->AuthoredRows();
        // Such rows are filled at run time, so each control below the context is taken as listed.
        if (context->IsFilledByCode()) {
            rows.push_back(AllBelow<UINavControl>(context->GetObject()));
        }
        for (const NavControls& row : rows) {
            std::ranges::transform(row, std::inserter(listed, listed.end()), &engine::Handle<UINavControl>::Get);
        }
    }
    for (const engine::Handle<UINavControl>& control : AllBelow<UINavControl>(p_root)) {
        if (!listed.contains(control.Get())) {
            ReportUnreachable(*control, "it is in the rows of no UINavContext", p_report);
        }
    }
}

void CheckNeighbours(const ViewController& p_screen, engine::CheckReport& p_report) {
    std::set<const engine::Object*> reached;
    std::vector<engine::Handle<engine::Button>> waiting{p_screen.SelectedButton};
    while (!waiting.empty()) {
        const engine::Handle<engine::Button> button = waiting.back();
        waiting.pop_back();
        // The insert comes first and stops the walk at buttons already seen, so neighbours that
        // point at each other don't loop for ever. A button without GamepadInputNav is reached but
        // leads no further.
        if (button && reached.insert(&button->GetObject()).second && button->Get<GamepadInputNav>()) {
            std::ranges::copy(button->Get<GamepadInputNav>()->Neighbours(), std::back_inserter(waiting));
        }
    }
    for (const engine::Handle<GamepadInputNav>& control : AllBelow<GamepadInputNav>(p_screen.GetObject())) {
        // Links count in one direction: if the selected button leads to a second one, and a third
        // leads to the selected one, the third is still reported. With no selected button, each
        // control here is.
        if (!reached.contains(&control->GetObject())) {
            ReportUnreachable(*control, "no chain of neighbours leads to it from the selected_button", p_report);
        }
    }
}

}  // namespace

void CheckFocusReach(const engine::Scene& p_scene, engine::CheckReport& p_report) {
    CheckContexts(p_scene.Root(), p_report);
    for (const engine::Handle<ViewController>& screen : AllBelow<ViewController>(p_scene.Root())) {
        CheckNeighbours(*screen, p_report);
    }
}

}  // namespace velmora
