/*
 * Shows one dialogue node at a time and moves on when an answer is clicked. The started and
 * resumed events both end in DisplayDialogue, which announces the node, shows its line and, after
 * a delay, its answers. A click moves m_currentDialogue to the next node and starts the fade-out,
 * whose end calls DisplayDialogue again. The delayed steps read m_currentDialogue when they run,
 * so it has to point into the container held in m_dialogueContainer.
 */
#include "levels/dialogue/DialoguePanel.h"

#include "core/animation/AnimatorHelper.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/lists/ListExtensions.h"
#include "core/logging/Debugger.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/timing/CoroutineUtils.h"
#include "levels/data/ConfigParams.h"
#include "levels/dialogue/DialogueSystemConfig.h"
#include "levels/dialogue/DialogueUtility.h"
#include "levels/flow/PersistencyManager.h"
#include "world/events/GameplayEvents.h"

#include <fmt/core.h>

using VXCore::Zuvadiri;

void DialoguePanel::Awake()
{
    m_speechBubble->GetObject()->SetActive(false);
    HideOptions();
    GameplayEvents::DialogueStarted.Subscribe(this, &DialoguePanel::StartDialogue);
    GameplayEvents::DialogueResumed.Subscribe(this, &DialoguePanel::ResumeDialogue);
}

void DialoguePanel::StartDialogue(AssetRef<DialogueContainer> container)
{
    const DialogueNodeData* entry = container ? container->GetEntryDialogue() : nullptr;
    if (!entry) {
        Debugger::Error("A dialogue was started that has no first node", GetObject());
        return;
    }
    ResumeDialogue(std::move(container), *entry);
}

void DialoguePanel::ResumeDialogue(
    AssetRef<DialogueContainer> container, const DialogueNodeData& node)
{
    m_dialogueContainer = std::move(container);
    m_currentDialogue = &node;
    DisplayDialogue(node);
}

void DialoguePanel::DisplayDialogue(const DialogueNodeData& node)
{
    // A delay or fade still waiting from the node before would otherwise show answers, or move on,
    // in the middle of this one.
    StopAllRoutines();
    GameplayEvents::SendDialogueProcessed(node);
    if (DialogueSystemConfig::Instance()->IsValidAction(node.action)) {
        GameplayEvents::SendDialogueActionTriggered(node.action);
    }
    // An inspection leaves the bubble and the answers as they are, after a click with the buttons
    // still switched off, until another start or resume event comes.
    if (node.action == DialogueActions::INSPECT) {
        return;
    }
    // With no line to read there is nothing to wait for, so the answers come at once.
    if (node.textLocId == DialogueUtility::NO_LINE) {
        m_speechBubble->GetObject()->SetActive(false);
        DisplayDialogueOptions(node);
        return;
    }

    HideOptions();
    m_speechBubble->GetObject()->SetActive(true);
    m_speechBubble->Play(ANIM_DIALOGUE_INTRO);
    m_speechBubble->GetComponentInChildren<Text>()->SetText(
        DialogueUtility::GetLocalised(node.textLocId));
    PlayGrunt();
    StartRoutine(CoroutineUtils::Delay(
        ConfigParams::Instance()->dialogueSettings.displayDialogueOptionsDelay,
        Bind(this, [this] { DisplayDialogueOptions(*m_currentDialogue); })));
}

void DialoguePanel::PlayGrunt()
{
    const AssetRef<CustomerData> customer =
        PersistencyManager::Instance()->GetCurrentCustomerData();
    const auto& sounds = Zuvadiri::Audio()->AudioSoundList();
    // Without a customer the female grunts are used. The index is stepped before use and shared by
    // both lists, so wrapping also brings it back into range when they differ in length. With
    // three sounds the first call plays index 1, then 2, then 0.
    const auto& grunts = customer && customer->isMale ? sounds.maleGrunt : sounds.femaleGrunt;
    if (!grunts.empty()) {
        m_lastUsedAudioIndex = ListExtensions::WrapIndex(grunts, m_lastUsedAudioIndex + 1);
        Vexmoor::PlayOneShotSFX(grunts[m_lastUsedAudioIndex]);
    }
}

void DialoguePanel::DisplayDialogueOptions(const DialogueNodeData& node)
{
    // Children are reused between nodes. Hiding them all first keeps the surplus out of sight:
    // after a node with four answers, one with two shows only children 0 and 1.
    HideOptions();
    for (int i = 0; i < std::ssize(node.connections); ++i) {
        // As i grows by one, at most one child is missing here, and the new one takes index i.
        if (i == m_dialogueOptionGroup->GetChildCount()) {
            m_optionTemplate.Instantiate(m_dialogueOptionGroup);
        }
        DisplayOption(m_dialogueOptionGroup->GetChild(i), node.connections[i]);
    }
    // OnOptionButtonClicked reads the answer from the selection, so none is carried over from the
    // last node.
    EventSystem::Get().SetSelected({});
    SetButtonsInteractable(true);
}

void DialoguePanel::DisplayOption(Ref<SceneObject> option, const NodeLinkData& link)
{
    const DialogueNodeData* target = m_dialogueContainer->FindDialogue(link.targetNodeGuid);
    // An answer without a target is switched off but keeps its place, so a child's index still
    // matches that of its connection.
    option->SetActive(target != nullptr);
    if (!target) {
        Debugger::Error(fmt::format("The answer \"{}\" of the dialogue {} leads to no node",
            link.textLocId, m_dialogueContainer->GetName()));
        return;
    }
    option->GetComponentInChildren<Text>()->SetText(DialogueUtility::GetLocalised(link.textLocId));
    option->GetComponent<UIDialogueOptionButton>()->UpdateStyle(StyleFor(target->action));

    ActionList& onClick = option->GetComponentInChildren<Button>()->OnClick();
    // A reused child already has the handler; without this removal one click would run it several
    // times.
    onClick.Unsubscribe(this, &DialoguePanel::OnOptionButtonClicked);
    onClick.Subscribe(this, &DialoguePanel::OnOptionButtonClicked);
}

// The style follows the action of the node that the answer leads to, not that of the current node.
// Sell actions, and a node without an action, get the default.
const DialoguePanel::OptionButtonStyle& DialoguePanel::StyleFor(std::string_view action) const
{
    using namespace DialogueActions;
    if (action == BUY_OVERRATED || action == BUY_UNDERRATED) {
        return m_buyActionStyle;
    }
    if (action == REJECT_OVERRATED || action == REJECT_UNDERRATED) {
        return m_rejectActionStyle;
    }
    return action == INSPECT ? m_inspectionActionStyle : m_defaultStyle;
}

void DialoguePanel::HideOptions()
{
    for (const Ref<SceneObject>& option : m_dialogueOptionGroup->GetChildren()) {
        option->SetActive(false);
    }
}

void DialoguePanel::SetButtonsInteractable(bool interactable)
{
    // Through the graphics, as a button's own switch would grey the chosen answer out.
    for (const Ref graphic :
        m_dialogueOptionGroup->GetComponentsInChildren<Graphic>(Inactive::INCLUDE)) {
        graphic->SetRaycastTarget(interactable);
    }
}

void DialoguePanel::OnOptionButtonClicked()
{
    // The clicked button is the selected object, and its place among its siblings is the index of
    // the answer. This needs the selectable object to be a direct child of the group.
    const int index = EventSystem::Get().GetSelected()->GetSiblingIndex();
    m_currentDialogue = m_dialogueContainer->GetNextDialogue(*m_currentDialogue, index);
    Vexmoor::TriggerHaptics(HapticType::LIGHT);
    StartRoutine(PlayButtonClicked(index));
    Vexmoor::PlayOneShotSFX(Zuvadiri::Audio()->AudioSoundList().buttonNeutral);
}

Routine DialoguePanel::PlayButtonClicked(int pressedButtonIdx)
{
    // Keeps a second click during the fades from advancing the dialogue twice.
    // DisplayDialogueOptions switches the buttons on again.
    SetButtonsInteractable(false);
    // The bubble is inactive after a node without a line, and then has no outro to play.
    if (m_speechBubble->IsActiveAndEnabled()) {
        m_speechBubble->Play(ANIM_DIALOGUE_OUTRO);
    }
    const Ref<AnimatorHelper> pressed =
        m_dialogueOptionGroup->GetChild(pressedButtonIdx)->GetComponent<AnimatorHelper>();
    for (const Ref option : m_dialogueOptionGroup->GetComponentsInChildren<AnimatorHelper>()) {
        if (option != pressed) {
            option->Play(ANIM_DIALOGUEBUTTONFADEOUT);
        }
    }
    co_await Seconds(DISPLAY_NEXT_DIALOGUE_DELAY);
    // The other answers began to fade before the wait; the chosen one follows 0.8 seconds later,
    // and the end of its fade brings the next node.
    pressed->Play(
        ANIM_DIALOGUEBUTTONFADEOUT, Bind(this, [this] { DisplayDialogue(*m_currentDialogue); }));
}
