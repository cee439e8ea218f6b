/*
 * Takes a pop-up from its template to its destruction. `ShowPopup` places it on a canvas, then
 * `InitialiseBase` counts it, subscribes it to the back button and starts the intro. `Close` locks
 * it and plays the outro, and `FinishClosing` requests destruction and runs the closed callback.
 * `OnDestroy` takes back the count and the subscription. All pop-ups share `s_popupsActive`, so
 * each increment needs exactly one decrement.
 */
#include "core/popups/PopUpBase.h"

#include "analytics/schemas/GameSchemas.h"
#include "core/animation/AnimatorHelper.h"
#include "core/animation/UIAnimator.h"
#include "core/events/CoreEvents.h"
#include "core/events/UIEvents.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/logging/Debugger.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

using VXAnalytics::PlayerPopupSchema;

namespace VXCore {
namespace {

/// A driver drops the callback of a play that it refuses, or never gets to watch.
template <class Driver>
bool WillFinish(const Driver& driver, std::string_view animation)
{
    const Ref<Animator> animator = driver.GetAnimator();
    // `Close` relies on the callback to destroy the pop-up. If a play were accepted here and its
    // callback lost, the pop-up would stay up with its buttons disabled.
    return driver.IsActiveAndEnabled() && animator && animator->IsActiveAndEnabled()
        && driver.HasAnimationStateWithName(animation);
}

} // namespace

PopUpBase::~PopUpBase()
{
    // One that never woke hears no `OnDestroy`.
    Uncount();
}

Ref<SceneObject> PopUpBase::PlaceOnCanvas(const std::string& path, bool useCoreCanvas)
{
    const Ref<CoreAccess> core = Zuvadiri::Core();
    if (!core) {
        return {};
    }
    const Ref<Canvas> canvas = useCoreCanvas ? core->GetCoreCanvas() : core->GetGameplayCanvas();
    if (!canvas || path.empty()) {
        return {};
    }
    const auto popUp = Template<>::Find(path);
    if (!popUp) {
        Debugger::Error("There is no pop-up template at " + path);
        return {};
    }
    return popUp.Instantiate(canvas->GetObject());
}

void PopUpBase::InitialisePopup(Ref<PopUpBase> popUp, Callback closedCallback)
{
    // Listeners hear of the pop-up before it is counted or has its callback.
    CoreEvents::SendPopupShownEvent(popUp);
    popUp->InitialiseBase(std::move(closedCallback));
}

void PopUpBase::InitialiseBase(Callback closedCallback)
{
    m_closedcallback = std::move(closedCallback);
    m_isCounted = true;
    ++s_popupsActive;
    // Both drivers must be fetched before the intro below, because `TryToPlay` chooses between
    // them.
    m_uiAnimator = GetComponent<UIAnimator>();
    m_animatorHelper = GetComponent<AnimatorHelper>();
    UIEvents::SendPopUpShownEvent(s_popupsActive);
    CoreEvents::SystemBackPressed.Subscribe(this, &PopUpBase::HandleBackPressed);
    PlayAnimation(ANIM_INTRO, Bind(this, &PopUpBase::FinishedIntroAnimation));
}

void PopUpBase::PlayAnimation(std::string_view animation, Callback callback)
{
    // A refused animation still calls back, so a caller waiting for it is not stuck. `Close` goes
    // to `TryToPlay` directly, since this check would refuse the outro too.
    if (m_isClosing || !TryToPlay(animation, callback)) {
        CallIfSet(callback);
    }
}

bool PopUpBase::TryToPlay(std::string_view animation, const Callback& callback)
{
    if (m_animatorHelper && WillFinish(*m_animatorHelper, animation)) {
        m_animatorHelper->Play(animation, callback);
        return true;
    }
    // The `UIAnimator` serves only when there is no `AnimatorHelper`. A helper that lacks the
    // state does not fall back to it.
    if (!m_animatorHelper && m_uiAnimator && WillFinish(*m_uiAnimator, animation)) {
        m_uiAnimator->PlayAnimation(animation, callback);
        return true;
    }
    return false;
}

void PopUpBase::Close(bool playAudio)
{
    // Set before anything else and never reset, so a second press or a callback that closes again
    // stops here.
    if (std::exchange(m_isClosing, true)) {
        return;
    }
    DisableAllButtons();
    if (const Ref<AudioAccess> audio = Zuvadiri::Audio(); playAudio && audio) {
        audio->PlaySFX(audio->AudioSoundList().ButtonNegative);
    }
    if (!TryToPlay(ANIM_OUTRO, Bind(this, &PopUpBase::FinishClosing))) {
        FinishClosing();
    }
    // The object still exists here even if `FinishClosing` has already run. Swapping the key for
    // -1 means that `GetSchema` finds no record afterwards.
    if (GetSchema()) {
        Zuvadiri::Analytics()->CloseEventWithKey<PlayerPopupSchema>(
            std::exchange(m_analyticSchemaKey, -1));
    }
}

void PopUpBase::FinishClosing()
{
    // Destruction waits for the frame's end. It is asked for first so that a callback that fails
    // cannot leave the pop-up on the screen.
    GetObject()->Destroy();
    // The member is emptied before the call, so the callback runs at most once.
    CallIfSet(std::exchange(m_closedcallback, {}));
}

void PopUpBase::OnClosedPopUpPressed()
{
    // A close type that was set earlier is kept.
    if (const auto schema = GetSchema(); schema && !schema->HasSetCloseType()) {
        schema->SetCloseType("Close");
    }
    Close(true);
}

void PopUpBase::DisableAllButtons()
{
    // Inactive buttons are included, so one that appears during the outro cannot be pressed
    // either.
    for (const Ref<Button>& button : GetComponentsInChildren<Button>(Inactive::INCLUDE)) {
        button->SetInteractable(false);
    }
}

void PopUpBase::HandleBackPressed()
{
    // With two pop-ups open, back closes neither. One that is still playing its outro counts as
    // open.
    if (s_popupsActive == 1 && AllowHardBackButtonPress()) {
        Close(true);
    }
}

void PopUpBase::CreateSchema()
{
    if (m_analyticSchemaKey < 0 && Zuvadiri::Analytics()) {
        m_analyticSchemaKey = Zuvadiri::Analytics()->AddEventWithKey(
            std::make_shared<PlayerPopupSchema>(std::string(GetType().name)));
    }
}

std::shared_ptr<PlayerPopupSchema> PopUpBase::GetSchema() const
{
    if (m_analyticSchemaKey < 0) {
        return nullptr;
    }
    auto schema =
        Zuvadiri::Analytics()->GetOrJoinEventWithKey<PlayerPopupSchema>(m_analyticSchemaKey);
    if (schema) {
        schema->SetPopupType(std::string(GetType().name));
    }
    return schema;
}

void PopUpBase::OnDestroy()
{
    // Sent while this pop-up still counts as open. The event after `Uncount` carries the lowered
    // number.
    CoreEvents::SendPopupClosedEvent(this);
    Uncount();
    UIEvents::SendPopUpShownEvent(s_popupsActive);
    CoreEvents::SystemBackPressed.Unsubscribe(this, &PopUpBase::HandleBackPressed);
}

void PopUpBase::Uncount()
{
    // Both `OnDestroy` and the destructor come here, and the flag lets only the first of them
    // lower the count.
    if (std::exchange(m_isCounted, false)) {
        --s_popupsActive;
    }
}

} // namespace VXCore
