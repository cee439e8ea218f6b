#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/scene/Template.h"
#include "framework/bank/BaseBank.h"

namespace VXGameCore {

/// Where the project gives the framework its loading screen, its kind of bank and its currencies.
class GameCoreInterface : public BaseBehaviour, public BaseBank::IDelegate {
public:
    const Template<>& GetLoadingScreenTemplate() const { return m_loadingScreenTemplate; }
    BankType GetBankType() const { return m_bankType; }
    std::string GetGameRewardCurrencyID() const override { return m_gameRewardCurrencyID; }
    std::vector<std::string> GetGameCurrenciesZindle() const override { return m_currencies; }

private:
    Template<> m_loadingScreenTemplate;
    std::string m_gameRewardCurrencyID;
    BankType m_bankType = BankType::LOCAL_BANK;
    std::vector<std::string> m_currencies;

    COMPONENT(GameCoreInterface, BaseBehaviour, m_loadingScreenTemplate, m_gameRewardCurrencyID,
        m_bankType, m_currencies);
};

} // namespace VXGameCore
