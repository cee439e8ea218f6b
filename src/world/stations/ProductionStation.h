#pragma once

#include "world/stacks/StackableBank.h"
#include "world/stations/Station.h"

namespace VXArcadeIdle {

struct ProductionRequirementData {
    Currency producedCurrency;
    int producedAmount = 0;
    Currency costCurrency;
    int costAmount = 0;

    bool HasCost() const { return costAmount > 0 && costCurrency; }

    FIELDS(producedCurrency, producedAmount, costCurrency, costAmount);
};

/// What a station makes, and from what.
class ProductionStationData : public ConfigAsset {
public:
    /// Never empty.
    std::vector<ProductionRequirementData> productionRequirements;

    CONFIG(ProductionStationData, ConfigAsset, productionRequirements);
};

/// For the component beside a producing station that says when it may work.
class IProductionStation {
public:
    virtual bool CanProduce() const = 0;
    virtual void Produced(const ProductionStationData& data, const Currency& producedCurrency,
        int64_t producedAmount) = 0;

protected:
    ~IProductionStation() = default;
};

/// What the stations that make things have in common: a timer that runs while their
/// `IProductionStation`, if there is one, allows it, and a bank that takes what they make.
class ProducingStation : public Station {
public:
    Event<const ProductionStationData&> Produced;

    void Awake() override;
    void Update() override;
    void CheckContent() const override;

    /// In seconds.
    virtual float GetProductionTime() const = 0;
    float GetProductionProgress() const;
    void ResetProductionTime() { m_productionTimer = 0; }
    const ProductionStationData& GetProductionStationData() const
    {
        return *m_productionStationData;
    }

protected:
    /// Called each time the timer has run out.
    virtual void TryToProduce() = 0;
    /// A full bank refuses it; the listeners hear all the same.
    void Deliver(const Currency& currency, int64_t amount, Ref<SceneObject> from);

private:
    AssetRef<ProductionStationData> m_productionStationData;
    Ref<StackableBank> m_outputStack;
    float m_productionTimer = 0;
    Ref<IProductionStation> m_iProducer;

    COMPONENT(ProducingStation, Station, m_productionStationData, m_outputStack);
};

/// Turns what lies in its input bank into something else, trying one requirement on each beat.
class ProductionStation : public ProducingStation {
public:
    float GetProductionTime() const override { return m_produceEveryX; }
    void Produce(const ProductionRequirementData& requirementData, int64_t factor,
        std::optional<int64_t> amountOverride = {});

protected:
    void TryToProduce() override;
    /// For a requirement that has a cost. Does nothing when the input cannot pay it.
    void PayAndProduce(const ProductionRequirementData& requirement, int multiplier);

private:
    float m_produceEveryX = 1;
    Ref<StackableBank> m_inputStack;
    /// Where costs fly to and products from; optional.
    Ref<SceneObject> m_movementLocation;
    size_t m_lastProducedRequirementIndex = 0;

    COMPONENT(
        ProductionStation, ProducingStation, m_produceEveryX, m_inputStack, m_movementLocation);
};

} // namespace VXArcadeIdle
