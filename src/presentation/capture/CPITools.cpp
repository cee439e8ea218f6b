/*
 * Drives a capture scene from two events: touch input, and the completion signal that an animation
 * or timeline raises. The player turns touches into ramps of animator speed and time scale, the
 * hint swaps its animation on the same touches, and the canvas waits for completion alone. Both
 * events outlive the scene's objects, so what is subscribed in Awake is unsubscribed in OnDestroy;
 * otherwise a reload would leave handlers of destroyed objects behind.
 */
#include "presentation/capture/CPITools.h"

#include "core/animation/UIAnimator.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/VideoPlayer.h"

using VXGameplay::TouchArea;

void CPIAnimationPlayer::Awake()
{
    TouchArea::Input.Subscribe(this, &CPIAnimationPlayer::OnInput);
    CPICompletedEvent::CPILevelComplete.Subscribe(this, &CPIAnimationPlayer::OnComplete);
    for (const Ref<SceneObject>& root : m_sceneRoots) {
        if (!root) {
            continue;
        }
        // Inactive children are gathered too, since this search runs only once and an object
        // switched on later would otherwise be missed.
        std::ranges::copy(root->GetComponentsInChildren<Animator>(Inactive::INCLUDE),
            std::back_inserter(m_animators));
        std::ranges::copy(root->GetComponentsInChildren<TimelinePlayer>(Inactive::INCLUDE),
            std::back_inserter(m_directors));
        std::ranges::copy(root->GetComponentsInChildren<VideoPlayer>(Inactive::INCLUDE),
            std::back_inserter(m_videos));
    }
    // With no ramp time this sets the animators' speed to 0 and pauses the videos at once. It
    // leaves the time scale alone because nothing has played yet, so the next line sets that
    // itself, in case an earlier run left it at 0.
    Stop(0);
    Time::SetScale(1);
}

void CPIAnimationPlayer::OnDestroy()
{
    TouchArea::Input.Unsubscribe(this, &CPIAnimationPlayer::OnInput);
    CPICompletedEvent::CPILevelComplete.Unsubscribe(this, &CPIAnimationPlayer::OnComplete);
}

void CPIAnimationPlayer::OnInput(TouchArea::PressType type)
{
    if (m_enabled && IsActiveAndEnabled()) {
        type == TouchArea::PressType::DOWN ? Play(m_playStopTime) : Stop(m_playStopTime);
    }
}

void CPIAnimationPlayer::RampSpeeds(float init, float end, float time)
{
    // The routine holds its own copy of the list, and checks each animator again at every step
    // because one may be destroyed during the ramp.
    Ramp(m_speedRamp, init, end, time, [animators = m_animators](float speed) {
        for (const Ref<Animator>& animator : animators) {
            if (animator) {
                animator->SetSpeed(speed);
            }
        }
    });
}

void CPIAnimationPlayer::Play(float time)
{
    RampSpeeds(0, 1, time);
    // The flag means that play has begun once, and Stop does not clear it. The first touch
    // therefore starts the timelines, and later touches only bring the time scale back from 0 to
    // 1, so the timelines go on from where they were held.
    if (!m_playing) {
        for (const Ref<TimelinePlayer>& director : m_directors) {
            if (director) {
                director->Play();
            }
        }
    } else if (!m_directors.empty()) {
        Ramp(m_timeScaleRamp, 0, 1, time, &Time::SetScale);
    }
    for (const Ref<VideoPlayer>& video : m_videos) {
        if (video) {
            video->Play();
        }
    }
    m_playing = true;
}

void CPIAnimationPlayer::Stop(float time)
{
    RampSpeeds(1, 0, time);
    // Before the first touch there is nothing to hold, and without timelines the time scale is
    // never ramped.
    if (m_playing && !m_directors.empty()) {
        Ramp(m_timeScaleRamp, 1, 0, time, &Time::SetScale);
    }
    for (const Ref<VideoPlayer>& video : m_videos) {
        if (video) {
            video->Pause();
        }
    }
}

void CPIAnimationPlayer::Ramp(
    RoutineHandle& running, float init, float end, float time, std::function<void(float)> apply)
{
    // A ramp that is under way gives way to the new one, or the two would fight over the value.
    StopRoutine(running);
    // A player that is switched off cannot wait for frames, so it goes straight to the end.
    if (time > 0 && IsActiveAndEnabled()) {
        running = StartRoutine(Ramping(init, end, time, std::move(apply)));
    } else {
        apply(end);
    }
}

Routine CPIAnimationPlayer::Ramping(
    float init, float end, float time, std::function<void(float)> apply)
{
    // On real time, so that the time scale's own ramp is not slowed by itself.
    for (float timer = 0; timer < time; timer += Time::UnscaledDelta()) {
        // From 1 to 0 over 0.5 seconds, a timer of 0.2 gives 1 + 0.4 * (0 - 1) = 0.6.
        apply(init + Maths::Clamp01(timer / time) * (end - init));
        co_await NextFrame();
    }
    // The loop ends without having applied the last value, so it is set exactly here.
    apply(end);
}

void CPICanvas::Awake()
{
    if (m_levelCompleteScreen) {
        m_levelCompleteScreen->SetActive(false);
    }
    CPICompletedEvent::CPILevelComplete.Subscribe(this, &CPICanvas::OnComplete);
}

void CPICanvas::OnDestroy()
{
    CPICompletedEvent::CPILevelComplete.Unsubscribe(this, &CPICanvas::OnComplete);
}

void CPICanvas::OnComplete()
{
    if (m_levelCompleteScreen) {
        m_levelCompleteScreen->SetActive(true);
    }
}

void CPIFTUE::Awake()
{
    TouchArea::Input.Subscribe(this, &CPIFTUE::OnInput);
    CPICompletedEvent::CPILevelComplete.Subscribe(this, &CPIFTUE::OnComplete);
}

void CPIFTUE::Start()
{
    if (m_uiAnimator) {
        m_uiAnimator->PlayAnimation(ANIM_CPI_FTUE_IN);
    }
}

void CPIFTUE::OnDestroy()
{
    TouchArea::Input.Unsubscribe(this, &CPIFTUE::OnInput);
    CPICompletedEvent::CPILevelComplete.Unsubscribe(this, &CPIFTUE::OnComplete);
}

void CPIFTUE::OnInput(TouchArea::PressType type)
{
    // The hint stays subscribed after completion has switched its object off, so this check keeps
    // later touches from animating it.
    if (m_uiAnimator && GetObject()->IsActiveInHierarchy()) {
        m_uiAnimator->PlayAnimation(
            type == TouchArea::PressType::DOWN ? ANIM_CPI_FTUE_OUT : ANIM_CPI_FTUE_IN);
    }
}

void CPILevelCompleteScreen::PressedContinue()
{
    // Loading the active scene again builds new components, so the player accepts touches once
    // more.
    if (const Ref<Scene> active = Scenes::GetActive()) {
        Scenes::Load(active->GetName());
    }
}
