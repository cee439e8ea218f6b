/*
 * Runs a screen's coming and going as two chains of callbacks. `Load` leads through an optional
 * wait and intro to `IntroDone`; `Unload` leads through an optional outro and a stay to
 * `FireCallback`. A step with nothing to play is passed at once, so either callback may run before
 * `Load` or `Unload` has returned. Both chains share the current transition, which the latest call
 * replaces.
 */
#include "framework/screens/Screen.h"

#include "core/animation/AnimatorHelper.h"
#include "core/behaviour/CoroutineHelper.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/screens/ScreenManager.h"
#include "framework/screens/ScreenTransitions.h"
#include "framework/timing/CoroutineUtils.h"

using VXCore::CoroutineHelper;

namespace VXUserInterface {

void Screen::Load(Ref<Screen> prevScreen, ScreenCallback onLoad)
{
    // A screen that is uncovered again gets another `Load`, so whatever an earlier round left
    // behind is reset first.
    m_isUnloading = false;
    m_delayedIntro.Stop();
    m_currentTransitionAnims = GetTransition(prevScreen);
    m_onIntroDone = std::move(onLoad);

    if (!m_animator || !m_currentTransitionAnims || !m_currentTransitionAnims->hasIntro) {
        IntroDone();
    } else if (const float wait = m_currentTransitionAnims->waitBeforeIntroTime; wait > 0) {
        m_delayedIntro =
            CoroutineHelper::Run(CoroutineUtils::Delay(wait, Bind(this, &Screen::PlayIntro)));
    } else {
        PlayIntro();
    }
}

void Screen::Unload(Ref<Screen> nextScreen, ScreenCallback onUnload)
{
    m_isUnloading = true;
    // An intro that is still waiting would otherwise start during the outro, and would read its
    // animation from the outro's transition, which may be none.
    m_delayedIntro.Stop();
    m_currentTransitionAnims = GetTransition(nextScreen);
    m_onOutroDone = std::move(onUnload);

    const auto& transition = m_currentTransitionAnims;
    if (transition && transition->hasOutro && CanPlay(transition->outroAnimation)) {
        m_animator->Play(transition->outroAnimation, Bind(this, &Screen::OutroDone));
    } else {
        OutroDone();
    }
}

void Screen::OnBackPressed()
{
    Leave();
}

void Screen::OnBlackClicked()
{
    Leave();
}

void Screen::Leave() const
{
    // A second tap during the outro would pop the screen underneath.
    if (!m_isUnloading) {
        ScreenManager::Instance()->PopScreen();
    }
}

AssetRef<ScreenTransitionData> Screen::GetTransition(Ref<Screen> other) const
{
    const auto transitions = GetComponent<ScreenTransitions>();
    return transitions ? transitions->GetTransitionTo(other) : nullptr;
}

// `Unload` relies on this to skip an outro that could not run, since its callback has to come for
// the screen to be destroyed.
bool Screen::CanPlay(std::string_view animation) const
{
    return m_animator && m_animator->IsActiveAndEnabled()
        && m_animator->HasAnimationStateWithName(animation);
}

// Uses the animator and the transition unchecked: `Load` has tested both before it calls or
// schedules this.
void Screen::PlayIntro()
{
    m_animator->Play(m_currentTransitionAnims->introAnimation, Bind(this, &Screen::IntroDone));
}

void Screen::IntroDone()
{
    CallIfSet(m_onIntroDone, Ref(this));
}

// Also reached when no outro was played, hence the test for a transition. The stay counts even
// then: a transition without an outro but with a stay of 0.5 keeps the screen for half a second.
void Screen::OutroDone()
{
    const float stay =
        m_currentTransitionAnims ? m_currentTransitionAnims->stayAliveAfterOutroTime : 0;
    if (stay > 0) {
        CoroutineHelper::Run(CoroutineUtils::Delay(stay, Bind(this, &Screen::FireCallback)));
    } else {
        FireCallback();
    }
}

void Screen::FireCallback()
{
    CallIfSet(m_onOutroDone, Ref(this));
}

// Keeps the alpha that the template was made with, say 0.8, so that `Start` restores that and not
// a plain 1.
void ScreenReveal::Awake()
{
    const Ref<CanvasGroup> group = GetObject()->GetOrAddComponent<CanvasGroup>();
    m_alpha = group->GetAlpha();
    group->SetAlpha(0);
}

void ScreenReveal::Start()
{
    // An intro that fades the screen in writes its own alpha at each animation step after this.
    GetComponent<CanvasGroup>()->SetAlpha(m_alpha);
    Remove();
}

} // namespace VXUserInterface
