#pragma once

#include "core/behaviour/SceneSingleton.h"
#include "levels/data/CustomerData.h"
#include "levels/data/MinigameData.h"

class VIPCustomerData;

/// Carries what a level knows from one stage's scene to the next: its customers, who may be
/// replaced by a VIP, and its prices. The VIP and the prices are saved.
class PersistencyManager : public VXCore::SceneSingleton<PersistencyManager> {
public:
    /// Of the minigame that finished last in this run.
    MinigameType LastMingiameType() const { return m_lastMinigameType; }
    void SetLastMingiameType(MinigameType type) { m_lastMinigameType = type; }

    /// The VIP who was accepted for the current level, if any.
    AssetRef<::VIPCustomerData> VIPCustomerData() const;
    void SetVIPCustomerData(const AssetRef<::VIPCustomerData>& vip);

    int BuyingPrice() const;
    void SetBuyingPrice(int price);
    /// What the level-complete screen pays out.
    int RewardPrice() const;
    void SetRewardPrice(int price);
    /// From the end of a level until its reward is paid: a game that stops in between owes it.
    bool IsRewardOwed() const;
    /// The number of the level that earned the reward owed, which progress has already left.
    int OwedRewardLevel() const;
    void OweReward(int level);
    void SetRewardPaid();

    /// The number of the current stage.
    int CurrentStageType() const;

    // Each of these is none when the level has no such customer.
    AssetRef<CustomerData> GetCurrentCustomerData() const;
    AssetRef<::BuyingCustomerData> BuyingCustomerData() const;
    AssetRef<::SellingCustomerData> SellingCustomerData() const;
    AssetRef<ShopItemData> CurrentShopItemData() const;
    /// Of the minigame that finished last.
    AssetRef<CustomerData> GetLastCustomerData() const;

private:
    void Init() override { }

    MinigameType m_lastMinigameType = MinigameType::NONE;

    COMPONENT(PersistencyManager, SceneSingleton<PersistencyManager>);
};
