#pragma once

#include "engine/scene/Template.h"
#include "levels/dialogue/DialogueContainer.h"
#include "levels/dialogue/UIDialogueOptionButton.h"

class AnimatorHelper;

/// Plays the conversation with a customer: their line in a speech bubble, then a button for each
/// answer. It is started and resumed through `GameplayEvents`, and announces there each node that
/// it comes to. It rests at a node without answers, and at one that asks for an inspection.
class DialoguePanel : public BaseBehaviour {
public:
    static constexpr std::string_view ANIM_DIALOGUE_INTRO = "Dialogue-Intro";
    static constexpr std::string_view ANIM_DIALOGUE_OUTRO = "Dialogue-Outro";
    static constexpr std::string_view ANIM_DIALOGUEBUTTONFADEOUT = "DialogueButtonFadeOut";
    /// How long the chosen answer stays after the others have begun to fade.
    static constexpr float DISPLAY_NEXT_DIALOGUE_DELAY = 0.8f;

    void Awake() override;

    void StartDialogue(AssetRef<DialogueContainer> container);
    /// `node` is one of the container's own.
    void ResumeDialogue(AssetRef<DialogueContainer> container, const DialogueNodeData& node);

    /// Null before the start. It moves on as soon as an answer is chosen.
    const DialogueNodeData* CurrentDialogue() const { return m_currentDialogue; }

private:
    using OptionButtonStyle = UIDialogueOptionButton::OptionButtonStyle;

    void DisplayDialogue(const DialogueNodeData& node);
    void PlayGrunt();
    void DisplayDialogueOptions(const DialogueNodeData& node);
    void DisplayOption(Ref<SceneObject> option, const NodeLinkData& link);
    const OptionButtonStyle& StyleFor(std::string_view action) const;
    void HideOptions();
    void SetButtonsInteractable(bool interactable);
    void OnOptionButtonClicked();
    Routine PlayButtonClicked(int pressedButtonIdx);

    Ref<AnimatorHelper> m_speechBubble;
    /// Its child of each index shows the answer of that index.
    Ref<SceneObject> m_dialogueOptionGroup;
    /// For when a node has more answers than the group has children.
    Template<UIDialogueOptionButton> m_optionTemplate;
    OptionButtonStyle m_defaultStyle;
    OptionButtonStyle m_buyActionStyle;
    OptionButtonStyle m_rejectActionStyle;
    OptionButtonStyle m_inspectionActionStyle;

    AssetRef<DialogueContainer> m_dialogueContainer;
    const DialogueNodeData* m_currentDialogue = nullptr;
    int m_lastUsedAudioIndex = 0;

    COMPONENT(DialoguePanel, BaseBehaviour, m_speechBubble, m_dialogueOptionGroup, m_optionTemplate,
        m_defaultStyle, m_buyActionStyle, m_rejectActionStyle, m_inspectionActionStyle);
};
