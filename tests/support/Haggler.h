#pragma once

#include <optional>
#include <string_view>
#include <vector>

class DialogueContainer;
struct DialogueNodeData;

// A player at the counter of the buying stage, who acts only by touch. Each action waits for its
// turn, closing any interstitial on the way, and answers false when that turn does not come.

/// The fewest answers that lead from `node` to one with that action; none when there is no way.
/// An inspection counts as answer 0.
std::optional<std::vector<int>> FindAnswers(
    const DialogueContainer& dialogue, const DialogueNodeData& node, std::string_view action);

[[nodiscard]] bool WaitForAnswers();
/// Runs on until the node that the answer leads to has been announced.
[[nodiscard]] bool ChooseAnswer(int index);
/// Steers the dialogue to a node with that action, and inspects the item if the way leads there.
[[nodiscard]] bool TalkUntil(std::string_view action);

/// Drags the glass until it rests on the flaw, and lifts the finger.
[[nodiscard]] bool DragGlassToFlaw();
/// The same, and runs on until the dialogue has resumed.
[[nodiscard]] bool FindFlaw();

/// Watches the video if the offer asks for one. Both run on until the stage has started.
[[nodiscard]] bool AcceptVip();
[[nodiscard]] bool RejectVip();
