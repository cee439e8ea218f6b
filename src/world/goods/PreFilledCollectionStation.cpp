/*
 * Fills a stack with set goods and hands over what fits when someone steps up. For a stack that is
 * to vanish on collection, that visit also saves a flag under the stack's client id, and later
 * starts find the flag and keep the stack empty and hidden.
 */
#include "world/goods/PreFilledCollectionStation.h"

#include "core/facade/Vexmoor.h"
#include "engine/physics/Collider.h"

using namespace VXArcadeIdle;

namespace {

constexpr std::string_view COLLECTED_KEY = "stations_destroyed";

} // namespace

void PreFilledCollectionStation::Start()
{
    if (!WasCollected()) {
        PrefillWithCurrency(m_preFilledCurrencies);
    } else if (m_destroyOnCollect) {
        ToggleActiveState(false);
    }
}

bool PreFilledCollectionStation::WasCollected() const
{
    return Vexmoor::GetBool(COLLECTED_KEY, false, m_collectionStack->ClientId());
}

// Taken by value because Start passes the member itself, which is then assigned from the
// parameter.
void PreFilledCollectionStation::PrefillWithCurrency(
    std::vector<PreFilledCurrencyData> preFilledCurrencyData)
{
    m_preFilledCurrencies = std::move(preFilledCurrencyData);
    // Wiping first keeps goods already in the bank from adding up: 5 held and 5 prefilled leave 5,
    // not 10.
    m_collectionStack->WipeBankData();
    if (m_destroyOnCollect && WasCollected()) {
        return;
    }
    for (const auto& [currency, amount] : m_preFilledCurrencies) {
        m_collectionStack->AddCurrency(currency, amount, {}, true);
    }
}

void PreFilledCollectionStation::StartInteraction(Ref<StationInteractor> interactor)
{
    Station::StartInteraction(interactor);
    TransferAllTheCurrencyPossible(interactor);
}

void PreFilledCollectionStation::TransferAllTheCurrencyPossible(Ref<StationInteractor> interactor)
{
    for (const PreFilledCurrencyData& entry : m_preFilledCurrencies) {
        m_collectionStack->TransferAllThatFits(
            interactor->StackableStackableBank(), entry.currency);
    }
    if (m_destroyOnCollect) {
        Vexmoor::SetBool(COLLECTED_KEY, true, m_collectionStack->ClientId());
        ToggleActiveState(false);
    }
}

// Only the visuals and the collider are switched; the component itself stays enabled.
void PreFilledCollectionStation::ToggleActiveState(bool isActive)
{
    m_stackVisuals->SetActive(isActive);
    m_interactionCollider->SetEnabled(isActive);
}
