#pragma once

#include "engine/base/Random.h"

#include <map>
#include <vector>

/// Draws from a pool in shuffled rounds, so that no element comes twice running. A pool of one
/// gives that one each time, and an empty pool the default value.
template <class T>
class RandomNonRepeating {
public:
    using Pool = std::vector<T>;

    explicit RandomNonRepeating(Pool elementPool)
        : m_nonRepeatingObjectsArray(std::move(elementPool))
        , m_nonRepatingTopIndex(static_cast<int>(m_nonRepeatingObjectsArray.size()))
    {
    }

    T GetRandomNonRepeating()
    {
        Pool& elements = m_nonRepeatingObjectsArray;
        if (elements.size() < 2) {
            return elements.empty() ? T {} : elements.front();
        }
        const int drawn = Random::Range(0, m_nonRepatingTopIndex--);
        if (m_nonRepatingTopIndex == 0) {
            // The last of a round sits the next one out.
            m_nonRepatingTopIndex = static_cast<int>(elements.size()) - 1;
        }
        std::swap(elements[drawn], elements[m_nonRepatingTopIndex]);
        return elements[m_nonRepatingTopIndex];
    }

    /// Keeps a picker for the list at that address. It sees no change of the list, nor another list
    /// in its place, until `ClearPoolCache`.
    static T GetRandomNonRepeating(const Pool& elementPool)
    {
        return s_poolCache.try_emplace(&elementPool, elementPool)
            .first->second.GetRandomNonRepeating();
    }

    static void ClearPoolCache() { s_poolCache.clear(); }

    /// Takes the element out of `pool`, which is refilled from `source` whenever it runs out.
    static T GetRandomNonRepeating(Pool& pool, const Pool& source)
    {
        if (pool.empty()) {
            pool = source;
        }
        if (pool.empty()) {
            return {};
        }
        const auto drawn = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
        T element = std::move(*drawn);
        pool.erase(drawn);
        if (pool.empty()) {
            pool = source;
            if (const auto same = std::ranges::find(pool, element); same != pool.end()) {
                pool.erase(same);
            }
        }
        return element;
    }

private:
    static inline std::map<const Pool*, RandomNonRepeating> s_poolCache;

    Pool m_nonRepeatingObjectsArray;
    /// The elements below it are still to come in this round.
    int m_nonRepatingTopIndex;
};
