#pragma once

#include <string>
#include <vector>

/// The display names of computer-controlled opponents, handed out one after another so that none
/// repeats until the list is used up. The restricted list holds only Latin letters, digits and
/// dots, for text that cannot show other scripts. Both lists share one cursor.
class RandomAINameManager {
public:
    static std::string GetRandomName();
    /// The cursor, when the main list has taken it past this list's end, starts again from 0.
    static std::string GetRandomNameRestricted();
    /// Seeds the engine's chance first when `seed` is above 0.
    static void ShuffleList(int seed);
    static void AddName(const std::string& name, bool includeRestricted);
    static void AddNames(const std::vector<std::string>& names, bool includeRestricted);
    static void ClearRestricted() { m_nameListRestricted.clear(); }
    static void ClearNonRestriced() { m_nameList.clear(); }

private:
    /// Empty for an empty list.
    static std::string Take(const std::vector<std::string>& list);

    static int m_currentIndex;
    static std::vector<std::string> m_nameList;
    static std::vector<std::string> m_nameListRestricted;
};
