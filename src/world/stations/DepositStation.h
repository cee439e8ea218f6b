#pragma once

#include "world/stations/TransferStation.h"

namespace VXArcadeIdle {

/// The pace of a `DepositStation`.
class DepositStationData : public ConfigAsset {
public:
    bool depositAtOnce = false;
    float depositCurrencyEveryXSeconds = 0;

    CONFIG(DepositStationData, ConfigAsset, depositAtOnce, depositCurrencyEveryXSeconds);
};

/// Takes what a character carries into its own bank. Taking one by one, it gives up on a character
/// once that bank is full.
class DepositStation : public TransferStation {
public:
    using DepoisitDelegate = Event<const Currency&>;

    DepoisitDelegate OnDeposit;
    /// After all was taken at once; one by one, when the character has just one left.
    DepoisitDelegate OnDepositFinished;

    Ref<StackableBank> GetStackableBank() const { return m_stackableBank; }
    void TransferAllTheCurrencyPossible(Ref<StationInteractor> interactor);

private:
    Routine Serve(Ref<StationInteractor> interactor) override;

    AssetRef<DepositStationData> m_depositStationData;
    Ref<StackableBank> m_stackableBank;
    std::vector<Currency> m_acceptedCurrencies;

    COMPONENT(DepositStation, TransferStation, m_depositStationData, m_stackableBank,
        m_acceptedCurrencies);
};

} // namespace VXArcadeIdle
