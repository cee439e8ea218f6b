#pragma once

#include "core/behaviour/SceneSingleton.h"
#include "levels/data/StageData.h"

/// A VIP in one role: the kind of `customerData` says whether the player buys from or sells to
/// them.
class VIPCustomerData : public ConfigAsset {
public:
    TextKey introDialogue;
    AssetRef<CustomerData> customerData;

    std::string clientID() const { return GetName(); }
    /// Whether the current stage is the first of that role's.
    bool IsValidForCurrentStage() const;

    CONFIG(VIPCustomerData, ConfigAsset, introDialogue, customerData);
};

/// Lists the VIPs, and the stages that are played with them in place of a level's own.
class VIPManager : public VXCore::SceneSingleton<VIPManager> {
public:
    const std::vector<AssetRef<VIPCustomerData>>& VipCustomerDatas() const
    {
        return m_vipCustomers;
    }

    // These give the first that fits, or none.
    AssetRef<VIPCustomerData> FindVipCustomer(std::string_view clientID) const;
    AssetRef<SellingStageData> VipSellingStageData(const AssetRef<VIPCustomerData>& vip) const;
    AssetRef<BuyingStageData> VipBuyingStageData(const AssetRef<VIPCustomerData>& vip) const;

private:
    void Init() override { }

    std::vector<AssetRef<VIPCustomerData>> m_vipCustomers;
    std::vector<AssetRef<SellingStageData>> m_vipSellingStageDatas;
    std::vector<AssetRef<BuyingStageData>> m_vipBuyingStageDatas;

    COMPONENT(VIPManager, SceneSingleton<VIPManager>, m_vipCustomers, m_vipSellingStageDatas,
        m_vipBuyingStageDatas);
};
