/*
 * Runs the bubble by pairing the object's active state with animator clips. Showing activates the
 * object, sets the words and plays the intro. Hiding plays the outro and deactivates the object
 * when the clip calls back. Every clip is played only if CanAnimate() allows it.
 */
#include "presentation/selling/SellingMinigameSpeechBubble.h"

#include "core/animation/AnimatorHelper.h"
#include "core/facade/Vexmoor.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/UIPlacement.h"

void SellingMinigameSpeechBubble::Awake()
{
    m_animatorHelper = GetComponent<AnimatorHelper>();
}

void SellingMinigameSpeechBubble::ShowText(std::string_view localisationKey)
{
    m_isShowing = true;
    // Activation comes before CanAnimate(), which needs an active animator; in the other order, a
    // hidden bubble would appear without its intro.
    GetObject()->SetActive(true);
    ResetText(localisationKey);
    if (CanAnimate()) {
        m_animatorHelper->Play(ANIM_DIALOGUE_INTRO);
    }
}

void SellingMinigameSpeechBubble::ResetText(std::string_view localisationKey)
{
    m_text->SetText(Vexmoor::GetLocalisedText(localisationKey));
}

void SellingMinigameSpeechBubble::Hide()
{
    if (!CanAnimate()) {
        HideImmediate();
        return;
    }
    // IsShowing() turns false as the outro begins, though the object stays active until the clip's
    // callback reaches HideImmediate().
    m_isShowing = false;
    m_animatorHelper->Play(
        ANIM_DIALOGUE_OUTRO, Bind(this, &SellingMinigameSpeechBubble::HideImmediate));
}

void SellingMinigameSpeechBubble::HideImmediate()
{
    m_isShowing = false;
    GetObject()->SetActive(false);
}

void SellingMinigameSpeechBubble::SetSpeechOrigin(
    SellingMinigameSpeechOrigin origin, Callback onFinished)
{
    if (!CanAnimate()) {
        CallIfSet(onFinished);
        return;
    }
    const bool isOnScreen = origin == SellingMinigameSpeechOrigin::OnScreen;
    if (m_widePlacement) {
        m_widePlacement->SetEnabled(!isOnScreen);
    }
    m_animatorHelper->Play(
        isOnScreen ? ANIM_TRANSITIONTOONSCREEN : ANIM_TRANSITIONTOOFFSCREEN, std::move(onFinished));
}

bool SellingMinigameSpeechBubble::CanAnimate() const
{
    return m_animatorHelper && m_animatorHelper->IsActiveAndEnabled();
}
