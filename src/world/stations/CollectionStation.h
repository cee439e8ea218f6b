#pragma once

#include "world/stations/TransferStation.h"

namespace VXArcadeIdle {

/// The pace of a `CollectionStation`.
class CollectionStationData : public ConfigAsset {
public:
    bool giveAtOnce = false;
    float giveCurrencyEveryXSeconds = 1;

    CONFIG(CollectionStationData, ConfigAsset, giveAtOnce, giveCurrencyEveryXSeconds);
};

/// Hands what its bank holds to whoever stands at it, whenever they have room. The first unit
/// moves inside the call that starts the interaction.
class CollectionStation : public TransferStation {
public:
    using CollectionDelegate = Event<const Currency&>;

    CollectionDelegate OnCollection;
    CollectionDelegate OnCollectionFinished;

    Ref<StackableBank> GetStackableBank() const { return m_collectionStack; }
    bool HasAnyCurrencyToCollect() const;
    void TransferAllTheCurrencyPossible(Ref<StationInteractor> interactor);

private:
    Routine Serve(Ref<StationInteractor> interactor) override;

    AssetRef<CollectionStationData> m_collectionStationData;
    std::vector<Currency> m_curreciesToCollect;
    Ref<StackableBank> m_collectionStack;

    COMPONENT(CollectionStation, TransferStation, m_collectionStationData, m_curreciesToCollect,
        m_collectionStack);
};

} // namespace VXArcadeIdle
