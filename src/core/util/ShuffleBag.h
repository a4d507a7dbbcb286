#pragma once

#include <algorithm>
#include <vector>

namespace velmora {

/// Seeds the shared generator with the local time.
void ReseedFromClock();

/// Seeds the shared generator from the wall clock, and draws an index from 0 to `p_last`.
int DrawIndexByClock(int p_last);

/// Hands out its items in random order, none twice until all have been handed out.
template <class T>
class ShuffleBag {
public:
    ShuffleBag() = default;

    /// Holds the whole collection `p_itemWeight` times.
    explicit ShuffleBag(const std::vector<T>& p_collection, int p_itemWeight = 1) {
        for (int copy = 0; copy < p_itemWeight; ++copy) {
            m_data.insert(m_data.end(), p_collection.begin(), p_collection.end());
        }
        ResetCursor();
    }

    /// A default-made item when the bag is empty. Each draw but a round's last reseeds the shared generator.
    T Next() {
        m_cursor = std::min(m_cursor, Count() - 1);
        if (m_cursor <= 0) {
            ResetCursor();
            return m_data.empty() ? T{} : m_data.front();
        }
        std::swap(m_data[DrawIndexByClock(m_cursor)], m_data[m_cursor]);
        return m_data[m_cursor--];
    }

    /// Makes every item undrawn again, as `Add`, `Remove` and `Clear` do too.
    void ResetCursor() { m_cursor = Count() - 1; }

    void Add(T p_item) {
        m_data.push_back(std::move(p_item));
        ResetCursor();
    }

    bool Remove(const T& p_item) {
        const auto found = std::ranges::find(m_data, p_item);
        const bool wasThere = found != m_data.end();
        if (wasThere) {
            m_data.erase(found);
        }
        ResetCursor();
        return wasThere;
    }

    void Clear() {
        m_data.clear();
        ResetCursor();
    }

    int Count() const { return static_cast<int>(m_data.size()); }
    /// In their present, shuffled order. Changing the list here leaves the round as it is.
    std::vector<T>& Items() { return m_data; }
    const std::vector<T>& Items() const { return m_data; }

private:
    std::vector<T> m_data;
    int m_cursor = 0;  // the items up to and including this one have not been drawn in this round
};

}  // namespace velmora
