/*
 * Describes a component to content, names its class, and passes switching, routines and
 * destruction on to World and the routine code.
 */
#include "engine/scene/Component.h"

#include <typeindex>
#include <unordered_map>

#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Library namespaces start with a capital and are part of a class's name; a program's own, in lower case, is not.
std::string DottedName(const std::type_info& p_type) {
    const std::string name =
        ReplaceAll(ReplaceAll(QualifiedTypeName(p_type), "(anonymous namespace)::", ""), "::", ".");
    // "game::hud::Panel" becomes "hud.Panel", while "Ui::Image" becomes "Ui.Image". A lower-case
    // name without a dot stays whole, since `npos + 1` wraps to 0.
    const bool inOwnNamespace = name[0] >= 'a' && name[0] <= 'z';
    return inOwnNamespace ? name.substr(name.find('.') + 1) : name;
}

}  // namespace

void Component::Describe(Schema<Component>& p_schema) {
    p_schema.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
    p_schema.Method("SetEnabled", &Component::SetEnabled);
}

std::string_view Component::TypeName() const {
    // The view handed out stays valid: entries are never erased, and a rehash of the map does not
    // move its strings.
    static std::unordered_map<std::type_index, std::string> names;
    const auto [entry, isNew] = names.try_emplace(typeid(*this));
    if (isNew) {
        entry->second = DottedName(typeid(*this));
    }
    return entry->second;
}

void Component::SetEnabled(bool p_enabled) {
    // Before creation only the flag changes; no activity is refreshed for it.
    if (std::exchange(m_enabled, p_enabled) != p_enabled && m_created) {
        World::RefreshActivity(*this);
    }
}

Operation Component::Start(Routine p_routine) {
    if (!m_object->IsActiveInHierarchy() || m_dying) {
        LogWarning("{} on \"{}\" can't start a routine while its object is inactive", TypeName(), m_object->Path());
        return {};
    }
    // Set first, because the routine runs up to its first wait inside the next call.
    m_hasRoutines = true;
    return StartRoutine(*this, std::move(p_routine));
}

void Destroy(Component& p_component) {
    World::DestroyAtEndOfStep(p_component);
}

void DestroyNow(Component& p_component) {
    World::DestroyNow(p_component);
}

}  // namespace engine
