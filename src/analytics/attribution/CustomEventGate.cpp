/*
 * Decides which custom events may go out, by name, number and threshold. A caller looks up an
 * entry with Find and passes it to Fill, which answers with the name to send. The names given out
 * are kept in the gate's memory only, so a new gate starts with none.
 */
#include "analytics/attribution/CustomEventGate.h"

#include "core/lists/ListExtensions.h"
#include "engine/base/Maths.h"

#include <algorithm>

namespace VXAttribution {

const VXGameSettings::CustomEventAdapter* CustomEventGate::Find(
    Entries entries, std::string_view name)
{
    const auto found =
        std::ranges::find(entries, name, &VXGameSettings::CustomEventAdapter::eventName);
    // Points into the caller's list and is valid only as long as that list is.
    return found == entries.end() ? nullptr : &*found;
}

// With 5 listed, "af_{0}mins_gameplay" gives "af_5mins_gameplay" the first time and nothing the
// second. The name counts as sent from here on, so a caller that does not send it has to call
// Forget.
std::optional<std::string> CustomEventGate::Fill(
    const VXGameSettings::CustomEventAdapter* entry, std::string_view name, int value)
{
    if (!entry || !ListExtensions::Contains(entry->eventValues, value)) {
        return std::nullopt;
    }
    std::string filled = FillPlaceholder(name, value);
    if (ListExtensions::Contains(m_completedEvents, filled)) {
        return std::nullopt;
    }
    m_completedEvents.push_back(filled);
    return filled;
}

void CustomEventGate::Forget(std::string_view filledName)
{
    std::erase(m_completedEvents, filledName);
}

// Thresholds 10, 20, 50 with amount 25 and last 0 fire 10 and 20 and return 20. List order
// matters: 50, 20, 10 with amount 60 fires 50 alone, as the others then lie below the last.
int CustomEventGate::CrossThresholds(std::span<const int> thresholds, int amount, int last,
    const std::function<void(int threshold)>& fire)
{
    for (const int threshold : thresholds) {
        if (amount >= threshold && last < threshold) {
            fire(threshold);
            last = threshold;
        }
    }
    return last;
}

std::string FillPlaceholder(std::string_view name, int value)
{
    std::string filled(name);
    if (const size_t at = filled.find(CustomEventGate::PLACEHOLDER); at != std::string::npos) {
        filled.replace(at, CustomEventGate::PLACEHOLDER.size(), std::to_string(value));
    }
    return filled;
}

int DollarsToCents(float dollars)
{
    return Maths::RoundToInt(dollars * 100.0f);
}

} // namespace VXAttribution
