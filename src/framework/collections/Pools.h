#pragma once

#include <memory>
#include <mutex>
#include <ranges>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Fenwold::DataStructures {

/// The idle collections of one type, which keep the storage that they have grown to. Safe on any thread.
template <class Collection>
class CollectionPool {
public:
    /// The one given back last, or a new one.
    static Collection Get() {
        const std::lock_guard lock(s_poolLock);
        if (s_idle.empty()) {
            return {};
        }
        Collection collection = std::move(s_idle.back());
        s_idle.pop_back();
        return collection;
    }

    /// Stores it as it is, without clearing it.
    static void Dispose(Collection p_collection) {
        const std::lock_guard lock(s_poolLock);
        s_idle.push_back(std::move(p_collection));
    }

private:
    static inline std::mutex s_poolLock;
    static inline std::vector<Collection> s_idle;
};

/// A standard collection for scratch work. Its storage comes from the pool and goes back, cleared, with its scope.
///
///     auto views = PooledList<Handle<BaseView>>::Get(m_views);
template <class Collection>
class Pooled : public Collection {
public:
    static Pooled Get() { return Pooled(std::views::empty<typename Collection::value_type>); }
    static Pooled Get(const std::ranges::range auto& p_items) { return Pooled(p_items); }

    Pooled(const Pooled&) = delete;
    Pooled& operator=(const Pooled&) = delete;

    ~Pooled() {
        this->clear();
        CollectionPool<Collection>::Dispose(std::move(*this));
    }

private:
    explicit Pooled(const std::ranges::range auto& p_items) : Collection(CollectionPool<Collection>::Get()) {
        for (const auto& item : p_items) {
            this->insert(this->end(), item);
        }
    }
};

template <class T>
using ListPool = CollectionPool<std::vector<T>>;
template <class T>
using SetPool = CollectionPool<std::unordered_set<T>>;

template <class T>
using PooledList = Pooled<std::vector<T>>;
template <class T>
using PooledSet = Pooled<std::unordered_set<T>>;
template <class Key, class Value>
using PooledDictionary = Pooled<std::unordered_map<Key, Value>>;

/// Idle arrays by their exact length, handed out with the contents that they came back with. Main thread only.
template <class T>
class ArrayPool {
public:
    static std::vector<T> Get(std::size_t p_size) {
        std::vector<std::vector<T>>& idle = s_buffers[p_size];
        if (idle.empty()) {
            return std::vector<T>(p_size);
        }
        std::vector<T> buffer = std::move(idle.back());
        idle.pop_back();
        return buffer;
    }

    static void Free(std::vector<T> p_buffer) {
        if (!p_buffer.empty()) {
            s_buffers[p_buffer.size()].push_back(std::move(p_buffer));
        }
    }

private:
    static inline std::unordered_map<std::size_t, std::vector<std::vector<T>>> s_buffers;
};

}  // namespace Fenwold::DataStructures
