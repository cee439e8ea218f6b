/*
 * Runs a VIP offer from announcement to answer. Config hides the parts, plays the sound and shows
 * the announcement after a delay; the VIP's arrival then fills the speech bubble and brings up the
 * buttons. Accepting leads, directly or through a video, to Accept, which stores the customer and
 * starts the stage. Rejecting tells the VIP controller and closes the screen.
 */
#include "presentation/screens/VipOfferScreen.h"

#include "ads/game/AdLocations.h"
#include "core/audio/ProjectAudioChannels.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/Vexmoor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/timing/CoroutineUtils.h"
#include "levels/flow/GameManager.h"
#include "levels/flow/PersistencyManager.h"
#include "levels/vip/VIPController.h"
#include "levels/vip/VIPManager.h"
#include "settings/tuning/ZindleGameSettings.h"
#include "world/events/GameplayEvents.h"

namespace {

const VXCore::AudioSoundList& Sounds()
{
    return VXCore::Zuvadiri::Audio()->AudioSoundList();
}

void PlayOnChannel(const VXCore::AudioClipReference& clip, int channel)
{
    Vexmoor::PlaySFX(clip, 0, true, false, {}, channel);
}

} // namespace

void VipOfferScreen::Config()
{
    GameplayEvents::VipReachedEndPoint.Subscribe(this, &VipOfferScreen::OnVipReachedEndPoint);
    GameplayEvents::CustomerLeftTip.Subscribe(this, &VipOfferScreen::OnCustomerLeftTip);

    // All are hidden before the delayed announcement is queued; the arrival handler later shows
    // the rest.
    for (const Ref<SceneObject>& part : { m_container, m_acceptButton->GetObject(),
             m_rejectButton->GetObject(), m_vipText, m_speechBubbleBackground->GetObject() }) {
        part->SetActive(false);
    }
    PlayOnChannel(Sounds().vipOnScreen, ProjectAudioChannels::SPECIAL_FX);
    ShowAfter(VIP_TEXT_DELAY, m_vipText);
}

// Ends what Config subscribed to, so a screen that is used again needs Config again.
void VipOfferScreen::OnDisable()
{
    GameplayEvents::VipReachedEndPoint.Unsubscribe(this, &VipOfferScreen::OnVipReachedEndPoint);
    GameplayEvents::CustomerLeftTip.Unsubscribe(this, &VipOfferScreen::OnCustomerLeftTip);
}

// The delayed call is bound to the object that it shows, not to the screen.
void VipOfferScreen::ShowAfter(float seconds, Ref<SceneObject> object)
{
    StartRoutine(
        CoroutineUtils::Delay(seconds, Bind(object, [object] { object->SetActive(true); })));
}

void VipOfferScreen::OnVipReachedEndPoint()
{
    // Kept for Accept, which can only be reached through the button shown below.
    m_vipCustomer = VIPController::Current()->VipCustomerData();
    Vexmoor::PlayRandomOneShotSFX(
        m_vipCustomer->customerData->isMale ? Sounds().maleGrunt : Sounds().femaleGrunt);
    m_speechBubbleText->SetText(Vexmoor::GetLocalisedText(m_vipCustomer->introDialogue));
    m_speechBubbleBackground->GetObject()->SetActive(true);
    m_container->SetActive(true);

    // The offer is free only if no VIP offer was answered before and the settings do not ask for a
    // video on the first. It then has neither the video icon nor a reject button. With a video,
    // rejecting becomes possible after REJECT_BUTTON_DELAY seconds.
    m_isRV = Vexmoor::GetBool(HAS_SEEN_VIP_KEY, false)
        || Vexmoor::GetGameSettings()->brassholtSettings.vipSettings.isFirstRV;
    m_rvIcon->SetActive(m_isRV);
    m_acceptButton->GetObject()->SetActive(true);
    if (m_isRV) {
        ShowAfter(REJECT_BUTTON_DELAY, m_rejectButton->GetObject());
    }
}

void VipOfferScreen::OnCustomerLeftTip()
{
    m_tipFillParticles->SetActive(
        Vexmoor::GetGameSettings()->brassholtSettings.tipJarSettings.rvTipJarOn);
}

void VipOfferScreen::AcceptButtonPressed()
{
    // Locked first, so that a second press cannot ask for a second video.
    m_acceptButton->SetInteractable(false);
    // Set by either answer and not by the showing, so an offer left unanswered still counts as the
    // first.
    Vexmoor::SetBool(HAS_SEEN_VIP_KEY, true);
    if (m_isRV) {
        Vexmoor::ShowRewardAd(
            AdLocations::Reward::VIP_ACCEPTED, Bind(this, &VipOfferScreen::Accept));
    } else {
        Accept();
    }
}

void VipOfferScreen::Accept()
{
    if (!Vexmoor::CheckCanPlay()) {
        // A free offer has no other way out.
        m_acceptButton->SetInteractable(true);
        return;
    }
    // Cuts off the announcement begun in Config, which plays on this channel.
    Vexmoor::StopSFX(ProjectAudioChannels::SPECIAL_FX);
    PlayOnChannel(Sounds().ButtonPositive, ProjectAudioChannels::CHANNEL_UI);
    PersistencyManager::Instance()->SetVIPCustomerData(m_vipCustomer);
    // Saved at once: the VIP may have cost a video, and a game stopped in the stage resumes with
    // them.
    Vexmoor::Save();
    // The customer is stored and the VIP made active before the stage is started.
    VIPController::Current()->SetVIPActive(true);
    GameManager::Instance()->StartMinigame();
    m_vipText->SetActive(false);
}

void VipOfferScreen::RejectButtonPressed()
{
    m_rejectButton->SetInteractable(false);
    Vexmoor::SetBool(HAS_SEEN_VIP_KEY, true);
    Vexmoor::StopSFX(ProjectAudioChannels::SPECIAL_FX);
    VIPController::Current()->VipRejected();
    m_vipText->SetActive(false);
    PlayOnChannel(Sounds().buttonNeutral, ProjectAudioChannels::CHANNEL_UI);
    OnBackPressed();
}
