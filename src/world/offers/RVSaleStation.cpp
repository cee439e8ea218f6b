/*
 * Cycles a sale stand between hidden and shown. Update drives it by epoch time: the stand comes
 * once the cooldown is over and enough areas are bought, and goes when the player has been away
 * for long enough. A watched video also takes it away and sends the sale event, on which the rack
 * effects play their particles.
 */
#include "world/offers/RVSaleStation.h"

#include "core/animation/AnimatorHelper.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/time/TimeUtils.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/popups/PopUpWorldSpace.h"
#include "settings/tuning/ZindleGameSettings.h"
#include "world/areas/ArcadeIdleAreaController.h"
#include "world/economy/ArcadeIdleManager.h"
#include "world/events/GameplayEvents.h"

using VXCore::TimeUtils::GetEpochTimeMills;

namespace {

constexpr int SALE_SOUND_CHANNEL = 4;

} // namespace

void RVSaleStation::Awake()
{
    m_animatorHelper = m_model->GetComponentInChildren<AnimatorHelper>();
    GameplayEvents::AreaPurchasedEvent.Subscribe(this, [this](int /*area*/) { CountAreas(); });
}

void RVSaleStation::Start()
{
    CountAreas();
    // Counts as if a stand had just gone, so the first one waits a full cooldown.
    m_lastRvWatchedTime = GetEpochTimeMills();
    m_model->SetActive(false);
    m_interactionCollider->SetEnabled(false);
}

void RVSaleStation::CountAreas()
{
    const auto areas = ArcadeIdleManager::Instance()->GetArcadeIdleAreaController();
    m_canSpawnSale = areas->GetNumAreasPurchased() >= MIN_NUM_AREAS_TO_SHOW_SALE;
}

void RVSaleStation::Update()
{
    const auto& settings = Vexmoor::GetGameSettings()->brassholtSettings.arcadeIdleSaleSettings;
    const int64_t now = GetEpochTimeMills();
    if (m_isSaleObjectActive) {
        // A stand nobody has visited stays, as the flag is still false. With a timer of 10000 and
        // an exit at 50000, it goes in the first frame after 60000.
        if (m_hasPlayerInteracted && now - m_interactedTime > settings.rvSaleTimer) {
            TakeStandAway();
        }
    } else if (m_canSpawnSale && now - m_lastRvWatchedTime > settings.rvSaleCooldown) {
        // The cooldown runs on in a shop that is too small, so the stand can appear right after
        // the purchase that reaches the minimum.
        ShowStand();
    }
}

void RVSaleStation::ShowStand()
{
    m_hasPlayerInteracted = false;
    m_isSaleObjectActive = true;
    m_model->SetActive(true);
    m_appearParticle->Play();
    m_animatorHelper->Play(
        ANIM_SALESTATION_IN, Bind(this, [this] { m_interactionCollider->SetEnabled(true); }));
}

void RVSaleStation::TakeStandAway()
{
    m_isSaleObjectActive = false;
    // The cooldown starts here, while the stand is still playing its way out.
    m_lastRvWatchedTime = GetEpochTimeMills();
    m_interactionCollider->SetEnabled(false);
    // Withdrawn by hand and not left to an exit, as the collider is already off.
    WithdrawOffer();
    // The model is hidden only when the clip ends, or the stand would vanish without it.
    m_animatorHelper->Play(ANIM_SALESTATION_OUT, Bind(this, [this] { m_model->SetActive(false); }));
}

void RVSaleStation::OnTriggerEnter(Ref<Collider> /*other*/)
{
    if (m_model->IsActive()) {
        // The stand does not go from under a player who has come back to it.
        m_hasPlayerInteracted = false;
        MakeOffer(PopUpSaleStation::PATH, Bind(this, &RVSaleStation::RVWatched));
    }
}

void RVSaleStation::OnTriggerExit(Ref<Collider> other)
{
    Super::OnTriggerExit(other);
    // Each exit starts the timer anew.
    m_interactedTime = GetEpochTimeMills();
    m_hasPlayerInteracted = true;
}

void RVSaleStation::RVWatched()
{
    // Closes the offer and starts the cooldown before listeners hear of the sale.
    TakeStandAway();
    Vexmoor::PlayOneShotSFX(
        VXCore::Zuvadiri::Audio()->AudioSoundList().arcadeIdlenewSale, 1, SALE_SOUND_CHANNEL);
    GameplayEvents::SendSaleTriggeredEvent(true);
}

void SaleRackRefillEffects::Awake()
{
    GameplayEvents::SaleTriggeredEvent.Subscribe(this, [this](bool isSaleActive) {
        if (isSaleActive) {
            m_appearParticle->Play();
        }
    });
}
