/*
 * Moves through a dialogue on numbered button presses, with the controller and the buttons linked
 * only by the static DialogueTreeEvents. A press sends the button's number, the controller finds
 * the node behind that answer and announces it, and the buttons take their new texts from the
 * announced links. As the events are static, all awake controllers and buttons share them.
 */
#include "levels/dialogue/DialogueTreeController.h"

#include "core/facade/Vexmoor.h"
#include "core/lists/ListExtensions.h"
#include "core/logging/Debugger.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levels/dialogue/DialogueSystemConfig.h"

#include <fmt/core.h>

void DialogueTreeController::Awake()
{
    DialogueTreeEvents::ButtonTreePressed.Subscribe(
        this, &DialogueTreeController::OnButtonTreePressed);
}

void DialogueTreeController::SetNewDialogue(AssetRef<DialogueContainer> container)
{
    m_currentDialogue = std::move(container);
    // Without a first node nothing is announced, and the null node makes later presses do nothing.
    m_currentNode = m_currentDialogue ? m_currentDialogue->GetEntryDialogue() : nullptr;
    if (m_currentNode) {
        DialogueTreeEvents::NewDialogueNodeSetup.Send(*m_currentNode);
        DialogueTreeEvents::NewNodeLinksSetup.Send(m_currentNode->connections);
    }
}

void DialogueTreeController::OnButtonTreePressed(int number)
{
    if (!m_currentNode) {
        return;
    }
    const std::vector<NodeLinkData>& links = m_currentNode->connections;
    // all_of also holds for an empty list, so a node with no links at all counts as a last one.
    // The current node stays, and a further press reports the end again.
    if (std::ranges::all_of(links, &std::string::empty, &NodeLinkData::targetNodeGuid)) {
        DialogueTreeEvents::LastNodeReached.Send();
        return;
    }
    // A button's number may exceed the node's answers: with two links, number 2 is out of range
    // and ends in the error below, the node unchanged.
    const DialogueNodeData* next = ListExtensions::IsValidIndex(links, number)
        ? m_currentDialogue->GetNextDialogue(*m_currentNode, number)
        : nullptr;
    if (!next) {
        Debugger::Error(fmt::format(
            "Answer {} of the node \"{}\" leads to no node", number, m_currentNode->id));
        return;
    }
    // Set before the events go out, so that a listener asking GetCurrentNodeData gets the new
    // node.
    m_currentNode = next;
    DialogueTreeEvents::NewDialogueNodeSetup.Send(*next);
    DialogueTreeEvents::PlayActionInNode.Send(next->action);
    DialogueTreeEvents::NewNodeLinksSetup.Send(next->connections);
}

void DialogueTreeButton::Awake()
{
    m_button->OnClick().Subscribe(this, &DialogueTreeButton::AdvanceDialogueTree);
    DialogueTreeEvents::NewNodeLinksSetup.Subscribe(this, &DialogueTreeButton::OnNewNodeLinksSetup);
}

void DialogueTreeButton::OnNewNodeLinksSetup(const std::vector<NodeLinkData>& links)
{
    if (!ListExtensions::IsValidIndex(links, m_number)) {
        return;
    }
    const NodeLinkData& link = links[m_number];
    const bool isLocalised = DialogueSystemConfig::Instance()->UseLocalisation();
    m_buttonText->SetText(isLocalised ? Vexmoor::GetLocalisedText(link.textLocId) : link.textLocId);
    m_buttonId = link.targetNodeGuid;
}
