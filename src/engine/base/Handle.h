#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

namespace engine {

/// Names one life of one `Tracked`: a slot is reused, but never with the same generation.
struct Lifetime {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && s_generations[slot] == generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    static inline const std::uint32_t* s_generations = nullptr;
};

/// Base of whatever a `Handle` can point at, or a listener, routine, tween or delayed call can belong to.
/// Objects and components are tracked; a plain class may be too. A copy is a new identity. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    Lifetime GetLifetime() const { return m_lifetime; }
    bool IsAlive() const { return m_lifetime.IsAlive(); }

protected:
    /// Empties every handle to this, ahead of its memory being freed.
    void Expire();

private:
    Lifetime m_lifetime;
};

/// Thrown when an empty handle is dereferenced.
class EmptyHandleError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyHandle(const char* p_where);

/// A reference that reads as empty once its target is destroyed, and throws when it is dereferenced then.
/// `T` may be incomplete where the handle is only stored or tested, and may be an interface of a tracked class.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p_target, Lifetime p_lifetime) : m_target(p_target), m_lifetime(p_lifetime) {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* p_target) : m_target(p_target), m_lifetime(LifetimeOf(p_target)) {}

    template <class U>
    requires std::is_polymorphic_v<U> && std::convertible_to<U*, T*> Handle(U& p_target) : Handle(&p_target) {}

    template <class U>
    requires(!std::same_as<U, T>) && std::convertible_to<U*, T*> Handle(const Handle<U>& p_other)
        : m_target(p_other.Get()),
    m_lifetime(p_other.GetLifetime()) {}

    /// The target, or null.
    T* Get() const { return m_lifetime.IsAlive() ? m_target : nullptr; }
    explicit operator bool() const { return m_lifetime.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_lifetime.IsAlive()) {
            ThrowEmptyHandle(__PRETTY_FUNCTION__);
        }
        return m_target;
    }

    /// The same target as another type; empty when it is not one.
    template <class U>
    Handle<U> As() const {
        U* other = dynamic_cast<U*>(Get());
        return other ? Handle<U>(other, m_lifetime) : Handle<U>();
    }

    Lifetime GetLifetime() const { return m_lifetime; }
    void Reset() { *this = {}; }

    /// All empty handles are equal.
    bool operator==(const Handle& p_other) const { return Get() == p_other.Get(); }

private:
    template <class U>
    static Lifetime LifetimeOf(U* p_target) {
        if constexpr (std::is_base_of_v<Tracked, U>) {
            return p_target ? p_target->GetLifetime() : Lifetime{};
        } else {
            return p_target ? dynamic_cast<const Tracked&>(*p_target).GetLifetime() : Lifetime{};
        }
    }

    T* m_target = nullptr;
    Lifetime m_lifetime;
};

}  // namespace engine
