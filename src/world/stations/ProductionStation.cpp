/*
 * Runs a timer for each producing station and, when it runs out, lets the subclass try to make
 * something. ProductionStation takes its requirements in turn, pays any cost from the input bank,
 * and hands the product to Deliver, which fills the output bank and then tells the listeners.
 */
#include "world/stations/ProductionStation.h"

#include "engine/base/Time.h"

namespace VXArcadeIdle {

void ProducingStation::Awake()
{
    Station::Awake();
    m_iProducer = GetComponent<IProductionStation>();
}

void ProducingStation::CheckContent() const
{
    Station::CheckContent();
    if (!m_outputStack || !m_productionStationData
        || m_productionStationData->productionRequirements.empty()) {
        throw ContentError("it needs an outputStack and at least one production requirement");
    }
}

void ProducingStation::Update()
{
    // A refusal pauses the timer without clearing it, so progress resumes where it stood.
    if (m_iProducer && !m_iProducer->CanProduce()) {
        return;
    }
    m_productionTimer += Time::Delta();
    if (m_productionTimer > GetProductionTime()) {
        // The surplus is dropped: with a production time of 1, a timer at 1.02 restarts from 0,
        // not 0.02. At most one attempt is made per frame.
        ResetProductionTime();
        TryToProduce();
    }
}

float ProducingStation::GetProductionProgress() const
{
    return Maths::Divide(m_productionTimer, GetProductionTime());
}

void ProducingStation::Deliver(const Currency& currency, int64_t amount, Ref<SceneObject> from)
{
    m_outputStack->AddCurrency(currency, amount, MoveStruct::Through(from));
    Produced.Send(*m_productionStationData);
    if (m_iProducer) {
        m_iProducer->Produced(*m_productionStationData, currency, amount);
    }
}

void ProductionStation::TryToProduce()
{
    const auto& requirements = GetProductionStationData().productionRequirements;
    // Wrapping before use keeps the index in range even if the list has become shorter: with 3
    // requirements, 3 becomes 0. An empty list would divide by zero, which CheckContent rules out.
    m_lastProducedRequirementIndex %= requirements.size();
    // The index moves on before anything is paid, so a requirement the input cannot afford does
    // not hold up the others.
    const ProductionRequirementData& requirement = requirements[m_lastProducedRequirementIndex++];
    if (requirement.HasCost()) {
        PayAndProduce(requirement, 1);
    } else {
        Produce(requirement, 1);
    }
}

void ProductionStation::PayAndProduce(const ProductionRequirementData& requirement, int multiplier)
{
    if (m_inputStack->TryRetrieveCurrency(requirement.costCurrency, requirement.costAmount,
            MoveStruct::Through(m_movementLocation))) {
        // The factor is the cost currency's value: a value of 5 with multiplier 1 and a
        // producedAmount of 2 delivers 10. Widening comes first, so the product is not computed in
        // int.
        Produce(requirement, int64_t { requirement.costCurrency->value } * multiplier);
    }
}

void ProductionStation::Produce(const ProductionRequirementData& requirementData, int64_t factor,
    std::optional<int64_t> amountOverride)
{
    const int64_t amount =
        amountOverride.value_or(Maths::SaturatingMultiply(factor, requirementData.producedAmount));
    Deliver(requirementData.producedCurrency, amount, m_movementLocation);
}

} // namespace VXArcadeIdle
