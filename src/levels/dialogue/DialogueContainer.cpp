/*
 * Finds dialogue nodes by a linear search that the lookup by id and the step along an answer
 * share.
 */
#include "levels/dialogue/DialogueContainer.h"

const DialogueNodeData* DialogueContainer::FindDialogue(std::string_view id) const
{
    return FindDialogue([id](const DialogueNodeData& node) { return node.id == id; });
}

const DialogueNodeData* DialogueContainer::FindDialogue(
    const std::function<bool(const DialogueNodeData&)>& predicate) const
{
    const auto node = std::ranges::find_if(dialogueNodeData, predicate);
    // Points into the vector itself, so adding or removing nodes would invalidate it.
    return node != dialogueNodeData.end() ? &*node : nullptr;
}

const DialogueNodeData* DialogueContainer::GetNextDialogue(
    const DialogueNodeData& context, int option) const
{
    return FindDialogue(context.connections.at(option).targetNodeGuid);
}
