/*
 * Turns calls written in content into resolved ones and makes them when an event fires. Reading
 * does the lookups: the name is split, the object and its receiver are found and the argument is
 * parsed, so a bad binding throws with its place in the content. Invoking then walks the stored
 * list and hands each method its own argument or the event's value. When a tree is copied,
 * remapping points the stored calls at the copies.
 */
#include "engine/scene/Action.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Registry.h"

namespace engine {
namespace {

/// Content can bind a call that leads back to itself, which would overflow the stack. Once that is seen, no further
/// call is made until the outermost one has returned.
class NestedCall {
public:
    NestedCall(const Tracked& p_target, std::string_view p_method) {
        // The depth counts the guards alive across all actions. The 65th nested call is the first
        // over the limit: it logs and raises the flag, and the exchange keeps further refused
        // calls from logging again.
        if (++s_depth > kDeepest && !std::exchange(s_hasRunAway, true)) {
            const auto* component = dynamic_cast<const Component*>(&p_target);
            const Location& where = component ? component->Where() : static_cast<const Object&>(p_target).Where();
            LogError("{}: the call of {} leads back to itself without end", where.ToString(), p_method);
        }
    }
    NestedCall(const NestedCall&) = delete;
    NestedCall& operator=(const NestedCall&) = delete;
    // The flag outlives the refused call, so the lists of the 64 calls still open are not resumed
    // either; it falls once the depth is back at 0.
    ~NestedCall() { s_hasRunAway = --s_depth > 0 && s_hasRunAway; }

    bool MayBeMade() const { return !s_hasRunAway; }

private:
    static constexpr int kDeepest = 64;
    static inline int s_depth = 0;
    static inline bool s_hasRunAway = false;
};

struct Receiver {
    Tracked* target = nullptr;
    Member<MethodInfo> method;
};

Receiver ReceiverOn(Component& p_component, std::string_view p_method) {
    const Member<TypeInfo> type = Registry::Instance().Describe(p_component);
    return {&p_component, type.info->FindMethod(type.owner, p_method)};
}

Receiver FindReceiver(Object& p_object, std::string_view p_method, const Location& p_where) {
    // The object's own methods win over those of its components, so a match here ends the search
    // before any ambiguity can arise.
    Receiver found{&p_object, TypeOf<Object>().FindMethod(&p_object, p_method)};
    if (found.method) {
        return found;
    }
    for (const std::unique_ptr<Component>& component : p_object.Components()) {
        const Receiver receiver = ReceiverOn(*component, p_method);
        if (receiver.method && found.method) {
            throw ContentError(p_where, fmt::format("several components on \"{0}\" have {1}; write \"{0}:Class.{1}\"",
                                                    p_object.Name(), p_method));
        }
        if (receiver.method) {
            found = receiver;
        }
    }
    return found;
}

}  // namespace

Action Action::Read(const Node& p_node, const Scope& p_scope, const std::type_info* p_valueType) {
    Action action;
    if (p_node.IsScalar()) {
        action.m_calls.push_back(ReadCall(p_node.AsString(), {}, p_node.Where(), p_scope, p_valueType));
    } else if (p_node.IsMap()) {
        for (const auto& [name, argument] : p_node.Entries()) {
            action.m_calls.push_back(ReadCall(name, argument, argument.Where(), p_scope, p_valueType));
        }
    } else {
        for (const Node& item : p_node.Items()) {
            std::ranges::move(Read(item, p_scope, p_valueType).m_calls, std::back_inserter(action.m_calls));
        }
    }
    return action;
}

Action::Call Action::ReadCall(std::string_view p_name, const Node& p_argument, const Location& p_where,
                              const Scope& p_scope, const std::type_info* p_valueType) {
    // The last dot splits off the method, as a class name may hold dots itself:
    // "lamp:Ui.Image.SetEnabled" gives the object "lamp", the class "Ui.Image" and the method
    // "SetEnabled".
    const std::size_t dot = p_name.rfind('.');
    if (dot == std::string_view::npos) {
        throw ContentError(p_where, fmt::format("expected a call such as \"object.Method\", found \"{}\"", p_name));
    }
    const std::string_view target = p_name.substr(0, dot);
    const std::string_view methodName = p_name.substr(dot + 1);
    const std::size_t colon = target.find(':');
    Object& object = p_scope.Resolve(target.substr(0, colon), p_where);
    const Receiver receiver =
        colon == std::string_view::npos
            ? FindReceiver(object, methodName, p_where)
            : ReceiverOn(Registry::Instance().RequireComponent(object, target.substr(colon + 1), p_where), methodName);
    if (!receiver.method) {
        throw ContentError(p_where,
                           fmt::format("nothing on \"{}\" has a described method {}", object.Path(), methodName));
    }

    Call call{receiver.target, receiver.method};
    const std::type_info* wanted = receiver.method.info->ArgumentType();
    if (p_argument && !wanted) {
        throw ContentError(p_where, fmt::format("{} takes no argument", methodName));
    }
    // Without an argument of its own, a call is accepted only if the event's value has exactly the
    // type the method takes; `argument` then stays empty, which tells InvokeWith to pass the value
    // on.
    if (p_argument) {
        call.argument = receiver.method.info->ReadArgument(p_argument, p_scope);
    } else if (wanted && !(p_valueType && *p_valueType == *wanted)) {
        throw ContentError(p_where, fmt::format("{} needs an argument: write \"{}: VALUE\"", methodName, p_name));
    }
    return call;
}

bool Action::Calls(std::string_view p_method) const {
    return std::ranges::any_of(m_calls, [&](const Call& p_call) { return p_call.method.info->Name() == p_method; });
}

void Action::InvokeWith(const std::any& p_value) const {
    for (std::size_t index = 0; index < m_calls.size(); ++index) {
        const Call& call = m_calls[index];
        // Checked right before each call, since an earlier one in the list may have destroyed this
        // target.
        if (!call.target) {
            continue;
        }
        if (const NestedCall nested(*call.target, call.method.info->Name()); nested.MayBeMade()) {
            call.method.info->Call(call.method.owner, call.argument.has_value() ? call.argument : p_value);
        }
    }
}

void Action::Remap(const CopyMap& p_copies) {
    for (Call& call : m_calls) {
        if (Tracked* copy = detail::FindCopy(call.target.GetLifetime(), p_copies)) {
            // The method's owner still points into the original, so it is looked up again by name
            // on the copy. A target without a copy is kept as it is.
            auto* component = dynamic_cast<Component*>(copy);
            call.target = copy;
            call.method.owner =
                component ? ReceiverOn(*component, call.method.info->Name()).method.owner : static_cast<Object*>(copy);
        }
        // Done even where the target stays, as the argument may itself refer to something that was
        // copied.
        if (call.argument.has_value()) {
            call.method.info->RemapArgument(call.argument, p_copies);
        }
    }
}

}  // namespace engine
