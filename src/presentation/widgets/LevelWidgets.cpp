/*
 * Writes level numbers into labels and eases a progress bar towards the latest reported progress.
 * The bar subscribes in `Awake` and sets its opening state in `Start`; progress events only store
 * a target, and `Update` does the drawing. The drawn value and the target are separate fields, so
 * an event never makes the bar jump.
 */
#include "presentation/widgets/LevelWidgets.h"

#include "core/facade/Vexmoor.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levels/flow/LevelManager.h"
#include "world/events/GameplayEvents.h"

namespace {

void ShowLevel(Ref<Text> label, std::string_view key, int levelsAhead)
{
    if (label) {
        // The stored level counts from 0: at level 4, one level ahead shows as 6. It is widened
        // before the additions so that they cannot overflow an int.
        const int64_t number = int64_t { Vexmoor::CurrentLevel() } + levelsAhead + 1;
        label->SetText(Vexmoor::GetLocalisedText(key, { number }));
    }
}

} // namespace

void LevelWidget::UpdateLevelText()
{
    ShowLevel(m_levelText, m_locKey, m_levelOffset);
}

void LevelProgressBarWidget::Awake()
{
    GameplayEvents::LevelProgressUpdateEvent.Subscribe(
        this, &LevelProgressBarWidget::GameplayEventsOnLevelProgressUpdateEvent);
    m_progressBar->SetFillAmount(0);
}

void LevelProgressBarWidget::Start()
{
    ShowLevel(m_currentLevel, m_locKey, 0);
    ShowLevel(m_nextLevel, m_locKey, 1);
    m_animator = GetComponent<Animator>();
    if (m_onlyVisibleAfterUpdated) {
        // Hidden through its alpha, so the object stays active and `Update` can still reveal it.
        m_canvasGroup = GetObject()->GetOrAddComponent<CanvasGroup>();
        m_canvasGroup->SetAlpha(0);
    } else if (LevelManager::Exist()) {
        // Each stage's screen has a bar of its own, which goes on from the stages already done.
        const auto stages = static_cast<float>(LevelManager::Instance()->CurrentLevelSize());
        // With two of five stages behind the player, the bar opens at 0.4 without easing.
        m_animatedProgress = Maths::Divide(static_cast<float>(Vexmoor::CurrentStage()), stages);
        // An event may have arrived since `Awake`, and the larger value keeps its progress from
        // being overwritten.
        m_progress = std::max(m_progress, m_animatedProgress);
        m_progressBar->SetFillAmount(m_animatedProgress);
    }
    if (LevelManager::Exist()) {
        m_stagesCounted.Send(LevelManager::Instance()->CurrentLevelSize());
    }
}

void LevelProgressBarWidget::Update()
{
    if (Maths::Approximately(m_animatedProgress, m_progress)) {
        return;
    }
    // Reached only when the target differs from what is drawn, so a hidden bar that is sent a
    // progress of 0 stays hidden.
    if (m_canvasGroup && Maths::Approximately(m_canvasGroup->GetAlpha(), 0)) {
        m_canvasGroup->SetAlpha(1);
    }
    // Each frame covers a share of what is left: with a factor of 0.2 and a frame of 0.05 seconds,
    // a hundredth. The bar therefore slows as it nears the target, and the check above ends the
    // approach.
    m_animatedProgress = Maths::Lerp(m_animatedProgress, m_progress, m_lerpFactor * Time::Delta());
    m_progressBar->SetFillAmount(m_animatedProgress);
}

void LevelProgressBarWidget::ToggleVisibilityDuringMinigame(bool isActive)
{
    // The animator is looked up in `Start`, so a call before that, or on an object without one,
    // does nothing.
    if (m_animator) {
        m_animator->Play(isActive ? PROGRESS_BAR_SHOW : PROGRESS_BAR_HIDE);
    }
}
