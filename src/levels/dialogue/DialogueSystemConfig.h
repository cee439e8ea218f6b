#pragma once

#include "framework/config/GenericConfig.h"

/// What a dialogue's node can ask of the game. An offer is overrated when the customer asks for
/// more than the item is worth.
namespace DialogueActions {

inline constexpr std::string_view BUY_OVERRATED = "Buy Overrated";
inline constexpr std::string_view BUY_UNDERRATED = "Buy Underrated";
inline constexpr std::string_view REJECT_OVERRATED = "Reject Overrated";
inline constexpr std::string_view REJECT_UNDERRATED = "Reject Underrated";
inline constexpr std::string_view INSPECT = "Inspect";
// Nothing reacts to these two.
inline constexpr std::string_view SELL_OVERRATED = "Sell Overrated";
inline constexpr std::string_view SELL_UNDERRATED = "Sell Underrated";

} // namespace DialogueActions

/// What holds for all dialogues, above all which of their actions are passed on to the game.
class DialogueSystemConfig : public GenericConfig<DialogueSystemConfig> {
public:
    const std::vector<std::string>& Actions() const { return m_actions; }
    bool IsValidAction(std::string_view action) const
    {
        return std::ranges::find(m_actions, action) != m_actions.end();
    }

    /// For whoever writes the dialogues; the game does not read it.
    const std::string& LocalisationFilter() const { return m_localisationFilter; }
    /// Whether a `DialogueTreeButton` looks its text up, or shows the key.
    bool UseLocalisation() const { return m_useLocalisation; }

private:
    std::string m_localisationFilter;
    std::vector<std::string> m_actions { "Win", "Lose" };
    bool m_useLocalisation = false;

    CONFIG(DialogueSystemConfig, GenericConfig<DialogueSystemConfig>, m_localisationFilter,
        m_actions, m_useLocalisation);
};
