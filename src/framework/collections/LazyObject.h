#pragma once

#include <functional>
#include <utility>

namespace Fenwold::Util {

/// A value that is made on its first read.
template <class T>
class LazyObject {
public:
    using InitializeDelegate = std::function<T()>;
    using DisposeDelegate = std::function<void(T&)>;

    explicit LazyObject(InitializeDelegate p_initialize, DisposeDelegate p_dispose = {})
        : m_initialize(std::move(p_initialize)), m_dispose(std::move(p_dispose)) {}

    /// The initialiser is tried once: a read from inside it, or after it has thrown, gives the value as it stands.
    T& Value() {
        if (!std::exchange(m_hasValue, true)) {
            m_value = m_initialize();
        }
        return m_value;
    }

    bool HasValue() const { return m_hasValue; }

    /// The next read makes the value anew.
    void Dispose() {
        if (std::exchange(m_hasValue, false) && m_dispose) {
            m_dispose(m_value);
        }
    }

private:
    InitializeDelegate m_initialize;
    DisposeDelegate m_dispose;
    T m_value{};
    bool m_hasValue = false;
};

}  // namespace Fenwold::Util
