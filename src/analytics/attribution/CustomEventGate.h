#pragma once

#include "settings/adapters/ServiceAdapters.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace VXAttribution {

/// The remote switches of one family of custom events, as the attribution and the social-network
/// services share them. An entry of the remote list turns an event on or off by the name written
/// in the code; a name with "{0}" is sent only for the numbers that its entry lists, and each such
/// filled-in name at most once in a run.
class CustomEventGate {
public:
    using Entries = std::span<const VXGameSettings::CustomEventAdapter>;

    static constexpr std::string_view PLACEHOLDER = "{0}";

    /// The first entry of that name, compared before any number is filled in; null when none.
    static const VXGameSettings::CustomEventAdapter* Find(Entries entries, std::string_view name);

    /// Whether a number may go into that name; the filled-in name, now remembered as sent, or none
    /// when the entry does not list the number or the name was sent already in this run.
    std::optional<std::string> Fill(
        const VXGameSettings::CustomEventAdapter* entry, std::string_view name, int value);
    /// Lets that filled-in name be sent again.
    void Forget(std::string_view filledName);

    /// Walks the thresholds in list order and fires each one that `amount` reaches and `last` lies
    /// below, which then becomes the last. Answers the last one fired, or `last`.
    static int CrossThresholds(std::span<const int> thresholds, int amount, int last,
        const std::function<void(int threshold)>& fire);

private:
    std::vector<std::string> m_completedEvents;
};

/// "name" with the value put in place of "{0}".
std::string FillPlaceholder(std::string_view name, int value);

/// US dollars in whole cents, halves to the even neighbour; the dollars are multiplied in single
/// precision, as the attribution service's reports always were.
int DollarsToCents(float dollars);

} // namespace VXAttribution
