/*
 * Draws the random indices that the header's templates turn into elements, and destroys lists of
 * scene objects. The draws see only counts and indices, so they do not depend on the element type.
 */
#include "core/lists/ListExtensions.h"

#include "engine/scene/SceneObject.h"

#include <numeric>

namespace ListExtensions {

int DrawIndexExcluding(int count, int excludeIndex)
{
    if (count <= 1) {
        return -1;
    }
    if (excludeIndex >= count) {
        Debugger::Error("excludeIndex is greater than the count of the list");
        return 0;
    }
    // A negative excludeIndex matches no index, so nothing is excluded.
    return DrawIndexWhere(count, [excludeIndex](int index) { return index != excludeIndex; });
}

int DrawIndexWhere(int count, const std::function<bool(int)>& isAllowed)
{
    std::vector<int> untried(count);
    std::iota(untried.begin(), untried.end(), 0);
    while (!untried.empty()) {
        int& candidate = untried[Random::Range(0, Count(untried))];
        if (isAllowed(candidate)) {
            return candidate;
        }
        // The last untried index overwrites the refused one, so none is tried twice and the loop
        // must end.
        candidate = untried.back();
        untried.pop_back();
    }
    return -1;
}

int DrawIndexWithWeights(int count, std::span<const float> weights)
{
    weights = weights.first(std::min(count, Count(weights)));
    const float drawn = Random::Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f));
    int picked = count > 0 ? 0 : -1;
    float sum = 0;
    for (int i = 0; i < Count(weights); ++i) {
        sum += weights[i];
        // With weights 1, 0, 3 and 2.5 drawn, the sums 1, 1, 4 pick index 2. Should rounding keep
        // the sum below drawn, the last positive weight stands.
        if (weights[i] > 0) {
            picked = i;
            if (sum >= drawn) {
                break;
            }
        }
    }
    return picked;
}

void DestroyAllAndClear(std::vector<Ref<SceneObject>>& list)
{
    for (int i = Count(list) - 1; i >= 0; --i) {
        if (list[i]) {
            list[i]->Destroy();
        } else {
            Debugger::Error(FormatText("Item: {0} was null.", i));
        }
    }
    list.clear();
}

} // namespace ListExtensions
