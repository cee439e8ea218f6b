#pragma once

#include "core/logging/Debugger.h"
#include "engine/base/Random.h"
#include "engine/base/TextFormat.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <span>
#include <vector>

/// Random picks, index checks and bulk edits for vectors, arrays and spans. Where there is no
/// element to give, the answer is the element type's empty value: none, 0 or "". Main thread only.
namespace ListExtensions {

template <class List>
using ItemOf = std::ranges::range_value_t<List>;

/// The indices that the picks below use; -1 when there is none to give.
int DrawIndexExcluding(int count, int excludeIndex);
int DrawIndexWhere(int count, const std::function<bool(int index)>& isAllowed);
int DrawIndexWithWeights(int count, std::span<const float> weights);

int Count(const auto& list)
{
    return static_cast<int>(std::size(list));
}

// Queries.

bool CheckList(const auto& list)
{
    return Count(list) > 0;
}

bool IsValidIndex(const auto& list, int index)
{
    return index >= 0 && index < Count(list);
}

/// 0 for any index past the end. A negative one passes through.
int WrapIndex(const auto& list, int index)
{
    return index < Count(list) ? index : 0;
}

/// The last index for any past the end, which is -1 in an empty list. A negative one passes
/// through.
int ClampIndex(const auto& list, int index)
{
    return std::min(index, Count(list) - 1);
}

template <class List>
ItemOf<List> ItemOrDefault(const List& list, int index)
{
    return IsValidIndex(list, index) ? list[index] : ItemOf<List> {};
}

template <class List>
ItemOf<List> LastItem(const List& list)
{
    return ItemOrDefault(list, Count(list) - 1);
}

bool Contains(const auto& list, const auto& element)
{
    return std::find(std::begin(list), std::end(list), element) != std::end(list);
}

template <class List>
ItemOf<List> VXFindFirstOrDefault(const List& list, auto match)
{
    const auto found = std::ranges::find_if(list, match);
    return found != std::end(list) ? *found : ItemOf<List> {};
}

template <class List>
std::vector<ItemOf<List>> VXWhere(const List& list, auto match)
{
    std::vector<ItemOf<List>> matches;
    std::ranges::copy_if(list, std::back_inserter(matches), match);
    return matches;
}

/// Whether no reference in the list is empty or dead.
bool AreAllItemsValid(const auto& list)
{
    return std::ranges::all_of(list, [](const auto& item) { return static_cast<bool>(item); });
}

// Random picks.

template <class List>
ItemOf<List> GetRandom(const List& list)
{
    return CheckList(list) ? list[Random::Range(0, Count(list))] : ItemOf<List> {};
}

template <class List, std::ranges::range Excluded>
ItemOf<List> GetRandomExcluding(const List& list, const Excluded& exclude)
{
    const auto isAllowed = [&](int index) { return !Contains(exclude, list[index]); };
    return ItemOrDefault(list, DrawIndexWhere(Count(list), isAllowed));
}

/// A list of one element gives the empty value, whatever the index.
template <class List>
ItemOf<List> GetRandomExcluding(const List& list, int excludeIndex)
{
    return ItemOrDefault(list, DrawIndexExcluding(Count(list), excludeIndex));
}

/// Despite the name, picks among the elements that do match.
template <class List, std::predicate<const ItemOf<List>&> Match>
ItemOf<List> GetRandomExcluding(const List& list, Match match)
{
    return GetRandom(VXWhere(list, match));
}

/// An element whose weight is zero or missing is never picked, but if all are, the first is.
template <class List>
ItemOf<List> GetRandomWithWeights(const List& list, std::span<const float> weights)
{
    return ItemOrDefault(list, DrawIndexWithWeights(Count(list), weights));
}

void Shuffle(auto& list)
{
    for (int i = Count(list) - 1; i > 0; --i) {
        std::swap(list[i], list[Random::Range(0, i + 1)]);
    }
}

// Edits.

/// Answers the new count.
template <class T>
int Push(std::vector<T>& list, std::type_identity_t<T> item)
{
    list.push_back(std::move(item));
    return Count(list);
}

/// Answers the new count.
template <class T>
int Unshift(std::vector<T>& list, std::type_identity_t<T> item)
{
    list.insert(list.begin(), std::move(item));
    return Count(list);
}

/// Answers the last element, and removes the first one that equals it.
template <class T>
T Pop(std::vector<T>& list)
{
    T last = LastItem(list);
    if (!list.empty()) {
        list.erase(std::find(list.begin(), list.end() - 1, last));
    }
    return last;
}

template <class T>
bool AddIfUnique(std::vector<T>& list, std::type_identity_t<T> element)
{
    if (Contains(list, element)) {
        return false;
    }
    list.push_back(std::move(element));
    return true;
}

template <class T>
std::vector<T>& Concatenate(std::vector<T>& list, std::vector<T> listToAdd)
{
    std::ranges::move(listToAdd, std::back_inserter(list));
    return list;
}

template <class T>
std::vector<T>& ConcatAndClear(std::vector<T>& list, std::vector<T>& listToAdd)
{
    return Concatenate(list, std::exchange(listToAdd, {}));
}

/// Includes `end`. Does nothing when `start` or `end` is above the count.
template <class List>
void Fill(List& list, const ItemOf<List>& item, int start, int end)
{
    if (end > Count(list)) {
        return;
    }
    for (int i = std::max(start, 0); i <= ClampIndex(list, end); ++i) {
        list[i] = item;
    }
}

template <class List>
void Fill(List& list, const ItemOf<List>& item)
{
    std::ranges::fill(list, item);
}

/// Excludes `end`.
template <class List>
std::vector<ItemOf<List>> Split(const List& list, int start, int end)
{
    if (start < 0 || start > Count(list) || end > Count(list)) {
        Debugger::Error("Start or end out of range of list.");
        return {};
    }
    return { std::begin(list) + start, std::begin(list) + std::max(start, end) };
}

/// Keeps the first of each value.
template <class T>
void RemoveDuplicates(std::vector<T>& list)
{
    for (T& item : std::exchange(list, {})) {
        AddIfUnique(list, std::move(item));
    }
}

void DebugLog(const auto& list, int system = Debugger::DEFAULT_SYSTEM,
    Debugger::Colour colour = Debugger::Colour::WHITE)
{
    for (const auto& item : list) {
        Debugger::Log(ToText(item), system, colour);
    }
}

void DestroyAllAndClear(std::vector<Ref<SceneObject>>& list);

} // namespace ListExtensions
