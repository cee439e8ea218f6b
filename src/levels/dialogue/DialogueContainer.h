#pragma once

#include "engine/assets/ConfigAsset.h"

#include <functional>

struct BasicNodeData {
    std::string id;
    /// Where a drawing of the graph shows the node. The game does not read it.
    Vec2 position;

    FIELDS(id, position);
};

struct DialogueCustomData {
    std::string customerAnimation;
    /// The buying price, once this node has been shown.
    int finalPrice = 0;

    FIELDS(customerAnimation, finalPrice);
};

/// One answer of the player. With an empty target it leads nowhere.
struct NodeLinkData {
    std::string textLocId;
    std::string targetNodeGuid;

    FIELDS(textLocId, targetNodeGuid);
};

/// One line of the customer, with the answers to it in the order shown.
struct DialogueNodeData : BasicNodeData {
    DialogueCustomData customGameData;
    /// "<none>" for a node that has no line.
    std::string textLocId;
    std::string action;
    /// Free for the author's notes.
    Json customData;
    std::vector<NodeLinkData> connections;

    DERIVED_FIELDS(BasicNodeData, customGameData, textLocId, action, customData, connections);
};

/// The conversation with one customer, as a directed graph. A search gives the first node that
/// fits, or null; nodes last as long as their container.
class DialogueContainer : public ConfigAsset {
public:
    std::string entryDialogGuid;
    std::vector<DialogueNodeData> dialogueNodeData;

    const DialogueNodeData* FindDialogue(std::string_view id) const;
    const DialogueNodeData* FindDialogue(
        const std::function<bool(const DialogueNodeData&)>& predicate) const;
    const DialogueNodeData* GetEntryDialogue() const { return FindDialogue(entryDialogGuid); }
    /// Throws for an option that the node does not have.
    const DialogueNodeData* GetNextDialogue(const DialogueNodeData& context, int option) const;

    CONFIG(DialogueContainer, ConfigAsset, entryDialogGuid, dialogueNodeData);
};
