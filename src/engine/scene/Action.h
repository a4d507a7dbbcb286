#pragma once

#include <any>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/TypeInfo.h"

namespace engine {

/// Calls that content has bound to a button, a trigger or a clip event. A wrong target, method or argument is an
/// error when the content loads. One call or a list of them:
///
///     - hud.Pause                      the method of whichever component on "hud" has it
///     - pause_panel.SetActive: true    with an argument; objects have SetActive, components SetEnabled
///     - .Play: fade_in                 on this object
///     - lamp:Image.SetEnabled: false   naming the component, where several have the method
class Action {
public:
    static Action FromNode(const Node& p_node, const Scope& p_scope) { return Read(p_node, p_scope, nullptr); }

    /// Makes the calls in order, skipping targets that have been destroyed.
    void Invoke() const { InvokeWith({}); }
    bool IsEmpty() const { return m_calls.empty(); }
    /// Whether one of the calls is to a method of this name.
    bool Calls(std::string_view p_method) const;
    void Remap(const CopyMap& p_copies);

protected:
    static Action Read(const Node& p_node, const Scope& p_scope, const std::type_info* p_valueType);
    void InvokeWith(const std::any& p_value) const;

private:
    struct Call {
        Handle<Tracked> target;
        Member<MethodInfo> method;
        std::any argument;  // empty when it takes none, or takes the event's value
    };

    static Call ReadCall(std::string_view p_name, const Node& p_argument, const Location& p_where, const Scope& p_scope,
                         const std::type_info* p_valueType);

    std::vector<Call> m_calls;
};

/// An action of an event that has a value, as a toggle does. A call that is given no argument gets that value.
template <class Value>
class ActionWith : public Action {
public:
    static ActionWith FromNode(const Node& p_node, const Scope& p_scope) {
        ActionWith action;
        static_cast<Action&>(action) = Read(p_node, p_scope, &typeid(Value));
        return action;
    }

    void Invoke(const Value& p_value) const {
        if (!IsEmpty()) {
            InvokeWith(p_value);
        }
    }
};

}  // namespace engine
