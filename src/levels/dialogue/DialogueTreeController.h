#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/base/Event.h"
#include "levels/dialogue/DialogueContainer.h"

class Button;
class Text;

/// What a `DialogueTreeController`, its buttons and whoever shows its lines tell each other.
struct DialogueTreeEvents {
    static inline Event<const std::string&> PlayActionInNode;
    static inline Event<int> ButtonTreePressed;
    static inline Event<const std::vector<NodeLinkData>&> NewNodeLinksSetup;
    static inline Event<const DialogueNodeData&> NewDialogueNodeSetup;
    /// A button was pressed at a node from which no answer leads on.
    static inline Event<> LastNodeReached;
};

/// Walks a dialogue with a fixed set of numbered buttons. It shows nothing itself and does not
/// wait; the customers' dialogues are played by `DialoguePanel`.
class DialogueTreeController : public BaseBehaviour {
public:
    void Awake() override;

    /// The first node's action is not played.
    void SetNewDialogue(AssetRef<DialogueContainer> container);
    /// Null while there is no dialogue.
    const DialogueNodeData* GetCurrentNodeData() const { return m_currentNode; }

private:
    void OnButtonTreePressed(int number);

    AssetRef<DialogueContainer> m_currentDialogue;
    const DialogueNodeData* m_currentNode = nullptr;

    COMPONENT(DialogueTreeController, BaseBehaviour);
};

/// Stands for the answer of one number. At a node that has no such answer it keeps its old text.
class DialogueTreeButton : public BaseBehaviour {
public:
    void Awake() override;
    void AdvanceDialogueTree() { DialogueTreeEvents::ButtonTreePressed.Send(m_number); }

    /// The node that its answer leads to.
    const std::string& ButtonId() const { return m_buttonId; }

private:
    void OnNewNodeLinksSetup(const std::vector<NodeLinkData>& links);

    int m_number = 0;
    Ref<Button> m_button;
    Ref<Text> m_buttonText;
    std::string m_buttonId;

    COMPONENT(DialogueTreeButton, BaseBehaviour, m_number, m_button, m_buttonText);
};
