#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/base/Handle.h"

namespace engine {

/// Something to call that dies with its owner. Calling an empty or dead callback does nothing.
///
///     Callback<int>{this, &Hud::OnLap}             equal to any other made from the same two
///     Callback<int>{this, [this](int p_lap) {..}}  equal only to its own copies
///     Callback<int>{&OnLap}                        a free or static function
///     Callback<int>{[](int p_lap) {..}}            no owner: it must capture nothing that can die before it
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<Tracked> Owner, class Class, class Function>
    requires std::invocable<Function Class::*, Owner*, Args...> Callback(Owner* p_owner, Function Class::*p_method)
        : m_owner(p_owner->GetLifetime()), m_target(const_cast<Class*>(static_cast<const Class*>(p_owner))) {
        static_assert(sizeof(p_method) <= sizeof(m_function));
        std::memcpy(m_function.data(), &p_method, sizeof(p_method));
        m_invoke = [](const Callback& p_self, Args... p_args) {
            Function Class::*method;
            std::memcpy(&method, p_self.m_function.data(), sizeof(method));
            (static_cast<Class*>(p_self.m_target)->*method)(std::forward<Args>(p_args)...);
        };
    }

    template <class Function>
    requires(!std::is_member_pointer_v<Function>) && std::invocable<Function&, Args...> Callback(const Tracked* p_owner,
                                                                                                 Function p_function)
        : Callback(std::move(p_function)) {
        m_owner = p_owner->GetLifetime();
    }

    template <class Function>
    requires(!std::same_as<Function, Callback>) && std::invocable<Function&, Args...> Callback(Function p_function) {
        if constexpr (std::is_pointer_v<Function>) {
            std::memcpy(m_function.data(), &p_function, sizeof(p_function));
            m_invoke = [](const Callback& p_self, Args... p_args) {
                Function function;
                std::memcpy(&function, p_self.m_function.data(), sizeof(function));
                function(std::forward<Args>(p_args)...);
            };
        } else {
            m_closure = std::shared_ptr<void>(new Function(std::move(p_function)));
            m_invoke = [](const Callback& p_self, Args... p_args) {
                // The call may overwrite or destroy the callback that it came through.
                const std::shared_ptr<void> closure = p_self.m_closure;
                (*static_cast<Function*>(closure.get()))(std::forward<Args>(p_args)...);
            };
        }
    }

    explicit operator bool() const { return m_invoke && (!m_owner || m_owner->IsAlive()); }

    void operator()(Args... p_args) const {
        if (*this) {
            m_invoke(*this, std::forward<Args>(p_args)...);
        }
    }

    bool BelongsTo(const Tracked& p_owner) const { return m_owner == p_owner.GetLifetime(); }

    bool operator==(const Callback& p_other) const {
        return m_owner == p_other.m_owner && m_target == p_other.m_target && m_function == p_other.m_function &&
               m_closure == p_other.m_closure;
    }

private:
    void (*m_invoke)(const Callback&, Args...) = nullptr;
    std::optional<Lifetime> m_owner;
    void* m_target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> m_function{};
    std::shared_ptr<void> m_closure;
};

}  // namespace engine
