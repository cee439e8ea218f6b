/*
 * Links a customer's record to the model on show and to the dialogue. Setting a record swaps the
 * model, the swap's event renews the animator reference, and each processed dialogue node then
 * plays its animation on that animator.
 */
#include "levels/characters/CustomerController.h"

#include "world/events/GameplayEvents.h"

void CustomerController::Awake()
{
    s_current = this;
    GameplayEvents::DialogueProcessed.Subscribe(this, &CustomerController::OnDialogueProcessed);
    ModelUpdatedEvent.Subscribe(this, &CustomerController::FindAnimator);
    // Covers a model that already stands on waking, for which no event will come.
    FindAnimator();
}

void CustomerController::SetData(AssetRef<CustomerData> data)
{
    m_customerData = std::move(data);
    ProcessData();
}

void CustomerController::ProcessData()
{
    // No record means an empty template, which only clears the model.
    UpdateModel(m_customerData ? m_customerData->characterModel : Template<>());
}

void CustomerController::FindAnimator()
{
    m_customerAnimator = GetComponentInChildren<::CustomerAnimator>();
}

void CustomerController::OnDialogueProcessed(const DialogueNodeData& node)
{
    if (m_customerAnimator) {
        m_customerAnimator->PlayState(node.customGameData.customerAnimation,
            Bind(m_customerAnimator, &::CustomerAnimator::PlayIdle));
    }
}
