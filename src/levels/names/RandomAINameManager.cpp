/*
 * Hands out names from two static lists in list order, moving one cursor that both share. While
 * statics are initialised, it also registers itself as the source of names for tournaments.
 */
#include "levels/names/RandomAINameManager.h"

#include "core/lists/ListExtensions.h"
#include "engine/base/Random.h"
#include "framework/tournaments/TournamentManagerBase.h"

int RandomAINameManager::m_currentIndex = 0;

std::vector<std::string> RandomAINameManager::m_nameList {
#include "levels/names/AINames.inc"
};

std::vector<std::string> RandomAINameManager::m_nameListRestricted {
#include "levels/names/AINamesRestricted.inc"
};

namespace {

// The tournaments of the toolkit name their rivals from here.
[[maybe_unused]] const bool s_namesTournaments =
    (VXGameplay::TournamentManagerBase::SetNameSource(&RandomAINameManager::GetRandomName), true);

} // namespace

std::string RandomAINameManager::GetRandomName()
{
    return Take(m_nameList);
}

std::string RandomAINameManager::GetRandomNameRestricted()
{
    return Take(m_nameListRestricted);
}

std::string RandomAINameManager::Take(const std::vector<std::string>& list)
{
    if (list.empty()) {
        return {};
    }
    // The other list may have moved the cursor, or this one may have been cleared and refilled: a
    // cursor of 7 on a list of 5 goes back to 0. The comparison is made by true value, so a
    // negative cursor needs its own test.
    if (std::cmp_greater_equal(m_currentIndex, list.size()) || m_currentIndex < 0) {
        m_currentIndex = 0;
    }
    std::string name = list[m_currentIndex];
    if (std::cmp_greater_equal(++m_currentIndex, list.size())) {
        m_currentIndex = 0;
    }
    return name;
}

void RandomAINameManager::ShuffleList(int seed)
{
    if (seed > 0) {
        Random::Seed(static_cast<uint64_t>(seed));
    }
    // The lists are shuffled in place, so a seed repeats an order just when the lists started out
    // the same. The cursor stays where it was.
    ListExtensions::Shuffle(m_nameList);
    ListExtensions::Shuffle(m_nameListRestricted);
}

void RandomAINameManager::AddName(const std::string& name, bool includeRestricted)
{
    m_nameList.push_back(name);
    if (includeRestricted) {
        m_nameListRestricted.push_back(name);
    }
}

void RandomAINameManager::AddNames(const std::vector<std::string>& names, bool includeRestricted)
{
    for (const std::string& name : names) {
        AddName(name, includeRestricted);
    }
}
