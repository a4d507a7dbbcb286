#pragma once

#include <vector>

#include "engine/scene/Schema.h"

namespace Fenwold::Util::UI {

/// An object, and whether one kind of screen shows it.
struct ScreenElement {
    static void Describe(engine::Schema<ScreenElement>& p_schema) {
        p_schema.Field("element", &ScreenElement::Element).Required();
        p_schema.Field("is_active", &ScreenElement::IsActive);
    }

    void ScreenActive() const { Element->SetActive(IsActive); }
    void ForceDeactivate() const { Element->SetActive(false); }

    engine::Handle<engine::Object> Element;
    bool IsActive = false;
};

/// The elements of the screen or mode that one value of `Kind` stands for.
template <class Kind>
class ScreenElementConfiguration {
public:
    static void Describe(engine::Schema<ScreenElementConfiguration>& p_schema) {
        p_schema.Field("type", &ScreenElementConfiguration::m_type);
        p_schema.Field("elements", &ScreenElementConfiguration::m_elements);
    }

    /// Does nothing for another kind.
    void NotifyType(const Kind& p_type) const {
        if (p_type == m_type) {
            std::ranges::for_each(m_elements, &ScreenElement::ScreenActive);
        }
    }

    void DeactivateAll() const { std::ranges::for_each(m_elements, &ScreenElement::ForceDeactivate); }

private:
    Kind m_type{};
    std::vector<ScreenElement> m_elements;
};

}  // namespace Fenwold::Util::UI
