/*
 * Keeps an offer over its place in the world and takes it from its entrance to its close. A press
 * on the button goes to the subclass's OnVideoPressed: three of them only hand their ad location
 * to OfferVideo, while PopUpCallCustomer asks for its ad itself and then loads the minigame.
 * DisappearAndClose closes the pop-up at the end of the leaving animation.
 */
#include "presentation/popups/PopUpWorldSpace.h"

#include "ads/game/AdLocations.h"
#include "core/animation/AnimatorHelper.h"
#include "core/facade/Vexmoor.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levels/cameras/TransitionManager.h"
#include "levels/flow/GameManager.h"
#include "world/events/GameplayEvents.h"

void PopUpWorldSpace::Awake()
{
    m_contentAnimator = GetComponentInChildren<AnimatorHelper>();
    m_rvButton = GetComponentInChildren<Button>();
}

void PopUpWorldSpace::Start()
{
    // DisappearAndClose may be called before Start, and the entrance must not replace the
    // animation whose end closes the pop-up.
    if (!m_isDisappearing) {
        m_contentAnimator->Play(ANIM_APPEAR);
    }
    m_camera = Camera::Main();
    m_rvButton->OnClick().Subscribe(this, &PopUpWorldSpace::OnVideoPressed);
}

void PopUpWorldSpace::Update()
{
    // In screen pixels, since a banner or a notch makes the canvas smaller than the view.
    if (m_worldSpaceTransform) {
        const Vec2 point = m_camera->WorldToScreenPoint(m_worldSpaceTransform->GetPosition());
        m_content->SetPosition({ point, 0 });
    }
}

void PopUpWorldSpace::OfferVideo(std::string_view location)
{
    // The reward is captured separately, because m_callback goes with the offer if that is
    // destroyed during the video.
    Vexmoor::ShowRewardAd(location, [offer = Ref(this), reward = m_callback] {
        if (offer) {
            offer->CloseWithCallback();
        } else {
            CallIfSet(reward);
        }
    });
}

void PopUpWorldSpace::CloseWithCallback()
{
    // Emptied before the reward runs, so a second call finds nothing to give.
    CallIfSet(std::exchange(m_callback, {}));
    DisappearAndClose();
}

void PopUpWorldSpace::DisappearAndClose()
{
    if (!std::exchange(m_isDisappearing, true)) {
        DisableAllButtons();
        m_contentAnimator->Play(ANIM_DISAPPEAR, Bind(this, [this] { Close(); }));
    }
}

void PopUpCallCustomer::Awake()
{
    // Fetches the animator that DisappearAndClose plays, so it comes before the event can call
    // that.
    Super::Awake();
    GameplayEvents::NewMinigameCustomerEntered.Subscribe(
        this, &PopUpCallCustomer::DisappearAndClose);
}

void PopUpCallCustomer::OnVideoPressed()
{
    m_rvButton->SetInteractable(false);
    m_contentAnimator->Play(ANIM_PRESSED);
    const auto onWatched = [offer = Ref(this)] {
        if (offer) {
            offer->CloseWithCallback();
        }
        // Outside the check, so the minigame loads even when the offer has gone.
        TransitionManager::Instance()->StartFadeTransition(
            CameraManager::CameraType::NONE, [] { GameManager::Instance()->LoadMinigame(); });
    };
    Vexmoor::ShowRewardAd(AdLocations::Reward::CALL_CUSTOMER, onWatched,
        Bind(this, [this] { m_rvButton->SetInteractable(true); }));
}

void PopUpFillVIPRack::OnVideoPressed()
{
    OfferVideo(AdLocations::Reward::VIP_RACK);
}

void PopUpMoneyCase::SetMoneyCaseValue(int64_t value)
{
    // A value of 250 reads +250.
    m_rewardValueText->SetText(FormatText("+{0}", value));
}

void PopUpMoneyCase::OnVideoPressed()
{
    OfferVideo(AdLocations::Reward::MONEY_CASE);
}

void PopUpSaleStation::OnVideoPressed()
{
    OfferVideo(AdLocations::Reward::SALE_STATION);
}
