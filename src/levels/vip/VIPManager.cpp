/*
 * Matches a VIP with a client ID, with the current stage's kind and with the stage to play in
 * place of a level's own. Stages are tied to a VIP through the customer data that both refer to,
 * and each search takes the first match in list order.
 */
#include "levels/vip/VIPManager.h"

#include "core/facade/Vexmoor.h"
#include "levels/data/LevelData.h"

namespace {

template <class Stage>
AssetRef<Stage> FindStageOf(
    const AssetRef<VIPCustomerData>& vip, const std::vector<AssetRef<Stage>>& stages)
{
    for (const AssetRef<Stage>& stage : stages) {
        // A null `vip` matches no stage, so the search falls through to the null answer.
        if (vip && stage->TryGetCustomerData() == vip->customerData) {
            return stage;
        }
    }
    return nullptr;
}

} // namespace

bool VIPCustomerData::IsValidForCurrentStage() const
{
    switch (Vexmoor::CurrentStage()) {
    case LevelData::BUYING_STAGE:
        // Null customer data casts to null as well, so it is valid for no stage.
        return std::dynamic_pointer_cast<BuyingCustomerData>(customerData) != nullptr;
    case LevelData::SELLING_STAGE:
        return std::dynamic_pointer_cast<SellingCustomerData>(customerData) != nullptr;
    default:
        return false;
    }
}

AssetRef<VIPCustomerData> VIPManager::FindVipCustomer(std::string_view clientID) const
{
    const auto vip = std::ranges::find(m_vipCustomers, clientID, &VIPCustomerData::clientID);
    return vip != m_vipCustomers.end() ? *vip : nullptr;
}

AssetRef<SellingStageData> VIPManager::VipSellingStageData(
    const AssetRef<VIPCustomerData>& vip) const
{
    return FindStageOf(vip, m_vipSellingStageDatas);
}

AssetRef<BuyingStageData> VIPManager::VipBuyingStageData(const AssetRef<VIPCustomerData>& vip) const
{
    return FindStageOf(vip, m_vipBuyingStageDatas);
}
