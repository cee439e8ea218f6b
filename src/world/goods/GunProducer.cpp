/*
 * Runs a production table for one visitor at a time. The production station sets the pace and
 * delivers the goods; the producer remembers who stands there, allows production while they have
 * room, and poses the table, timer and counter from the production progress on each update. When a
 * gun is done, it is passed on through the collection station to the same visitor. Leaving clears
 * the visitor and the progress.
 */
#include "world/goods/GunProducer.h"

#include "core/animation/AnimatorHelper.h"
#include "core/audio/ProjectAudioChannels.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/facade/Zuvadiri.h"
#include "engine/ui/Text.h"
#include "framework/upgrades/UpgradeManager.h"
#include "world/economy/ArcadeIdleManager.h"
#include "world/economy/ProjectUpgrades.h"
#include "world/stations/CollectionStation.h"
#include "world/widgets/ArcadeIdleInteractionTimer.h"

#include <fmt/format.h>

using namespace VXArcadeIdle;

namespace {

constexpr std::string_view ANIM_OUTPUT = "Output";
constexpr std::string_view ANIM_IDLE = "Idle";
constexpr std::string_view ANIM_PULSE = "Pulse";

} // namespace

float GunProductionStation::GetProductionTime() const
{
    const float milliseconds =
        VXGameplay::UpgradeManager::Instance()->GetValue(ProjectUpgrades::UPGRADE_PRODUCTION_SPEED);
    // Milliseconds become seconds, with a floor: 400 gives 0.4, while 100 would give 0.1 and is
    // raised to 0.25.
    return std::max(milliseconds / 1000, MIN_PRODUCTION_TIME);
}

void GunProductionStation::Produce(int factor)
{
    const ProductionRequirementData& product = GetProductionStationData().productionRequirements[0];
    // The factor is widened first, so that the product is worked out in 64 bits.
    Deliver(product.producedCurrency, int64_t { factor } * product.producedAmount, m_worker);
}

void GunProducer::Start()
{
    m_productionStation = GetComponent<GunProductionStation>();
    m_counterText->GetObject()->SetActive(false);
    // The table is posed by the progress of its gun, not by the clock.
    m_animatorHelper->SetAnimatorSpeed(0);
    ShowRest();
}

void GunProducer::Update()
{
    // With nobody here the table is already at rest, and the counter below would have no bank to
    // read.
    if (!m_stationInteractor) {
        return;
    }
    if (CanProduce()) {
        ShowWork();
    } else {
        ShowRest();
    }
    UpdateCounter();
}

void GunProducer::StartInteraction(Ref<Station> /*station*/, Ref<StationInteractor> interactor)
{
    m_stationInteractor = interactor;
    // Assistants work the table too, but the count of carried goods is shown for the player alone.
    m_counterText->GetObject()->SetActive(ArcadeIdleManager::IsPlayer(interactor));
    UpdateCounter();
}

void GunProducer::StopInteraction(Ref<Station> /*station*/, Ref<StationInteractor> /*interactor*/)
{
    m_stationInteractor = {};
    m_counterText->GetObject()->SetActive(false);
    // Progress is dropped, so the next visitor starts a new gun instead of finishing this one.
    m_productionStation->ResetProductionTime();
    ShowRest();
}

bool GunProducer::CanProduce() const
{
    return m_stationInteractor && !m_stationInteractor->StackableStackableBank()->ReachedLimit();
}

void GunProducer::Produced(const ProductionStationData& /*data*/,
    const Currency& /*producedCurrency*/, int64_t /*producedAmount*/)
{
    m_arcadeIdleInteractionTimer->ManuallyShowComplete();
    Vexmoor::PlayOneShotSFX(VXCore::Zuvadiri::Audio()->AudioSoundList().arcadeIdleProduceGun);
    // The visitor is standing at the table, not at the output, so a short visit to the output is
    // opened and closed for each gun. Closing it lets the next gun open another.
    m_collectionStation->TryToStartInteraction(m_stationInteractor);
    m_collectionStation->TryToStopInteraction(m_stationInteractor);
    if (m_textAnimatorHelper->IsActiveAndEnabled()) {
        m_textAnimatorHelper->Play(ANIM_PULSE);
    }
}

void GunProducer::ShowWork()
{
    const float progress = m_productionStation->GetProductionProgress();
    // The animator's speed is 0, so the pose stays where it is put: a progress of 0.4 shows the
    // state 40% through.
    m_animatorHelper->GetAnimator()->Play(ANIM_OUTPUT, 0, progress);
    m_arcadeIdleInteractionTimer->ShowTimer();
    m_arcadeIdleInteractionTimer->ManualUpdate(progress);
    SetConveyorSound(true);
}

void GunProducer::ShowRest()
{
    m_animatorHelper->GetAnimator()->Play(ANIM_IDLE);
    m_arcadeIdleInteractionTimer->HideTimer();
    SetConveyorSound(false);
}

// Needs a visitor; both callers make sure of one. Three carried of ten reads "3/10".
void GunProducer::UpdateCounter()
{
    const Ref<StackableBank> carried = m_stationInteractor->StackableStackableBank();
    m_counterText->SetText(
        fmt::format("{0}/{1}", carried->GetNumStacked(), carried->GetStackLimit()));
}

void GunProducer::SetConveyorSound(bool isOn)
{
    // Called on every update, so it acts only when the state changes; otherwise the sound would
    // restart each frame.
    if (std::exchange(m_isAudioPlaying, isOn) == isOn) {
        return;
    }
    if (isOn) {
        Vexmoor::PlaySFX(VXCore::Zuvadiri::Audio()->AudioSoundList().arcadeIdleConveyor, 0, true,
            true, {}, ProjectAudioChannels::SPECIAL_FX);
    } else {
        Vexmoor::StopSFX(ProjectAudioChannels::SPECIAL_FX);
    }
}
