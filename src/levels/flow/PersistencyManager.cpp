/*
 * Answers who the customer is and what is owed, mostly by reading saved values anew at each call.
 * The VIP is saved as an id and looked up through `VIPManager`, while regular customers come from
 * the level data of `LevelManager`. The searches for a customer try the VIP first and then the
 * stage. The type of the last minigame is the one thing held in memory, so it does not outlast the
 * run.
 */
#include "levels/flow/PersistencyManager.h"

#include "core/facade/Vexmoor.h"
#include "levels/flow/LevelManager.h"
#include "levels/vip/VIPManager.h"

namespace {

// These names are part of the save: under a changed name, a value stored earlier would no longer
// be found.
constexpr std::string_view VIP_CUSTOMER_KEY = "vip_customer";
constexpr std::string_view BUYING_PRICE_KEY = "buying_price_Key";
// Holds the reward, which `RewardPrice` reads.
constexpr std::string_view SELLING_PRICE_KEY = "selling_price_Key";
constexpr std::string_view REWARD_OWED_KEY = "level_reward_owed";
constexpr std::string_view REWARD_OWED_LEVEL_KEY = "level_reward_owed_level";

/// The VIP's record if that is a `Role`, or else the customer of the level's stage.
template <class Role>
AssetRef<CustomerData> FindCustomer(
    const AssetRef<VIPCustomerData>& vip, const AssetRef<LevelData>& level, int stage)
{
    // A VIP takes over one role only. One whose record is a buying customer leaves the selling
    // stage to its regular customer, and the other way round.
    if (vip && std::dynamic_pointer_cast<Role>(vip->customerData)) {
        return vip->customerData;
    }
    const AssetRef<StageData> stageData = level ? level->GetStageDataForIndex(stage) : nullptr;
    return stageData ? stageData->TryGetCustomerData() : nullptr;
}

// The cast is needed again for the stage's own customer, who may be of another type than `Role`;
// the answer is then none.
template <class Role>
AssetRef<Role> FindCurrentCustomer(const AssetRef<VIPCustomerData>& vip, int stage)
{
    return std::dynamic_pointer_cast<Role>(
        FindCustomer<Role>(vip, LevelManager::Instance()->GetCurrentLevelData(), stage));
}

} // namespace

AssetRef<VIPCustomerData> PersistencyManager::VIPCustomerData() const
{
    const std::string id = Vexmoor::GetString(VIP_CUSTOMER_KEY, "");
    return id.empty() ? nullptr : VIPManager::Instance()->FindVipCustomer(id);
}

void PersistencyManager::SetVIPCustomerData(const AssetRef<::VIPCustomerData>& vip)
{
    // Accepting no VIP stores an empty id, which `VIPCustomerData` reads back as none.
    Vexmoor::SetString(VIP_CUSTOMER_KEY, vip ? vip->clientID() : "");
}

int PersistencyManager::BuyingPrice() const
{
    return Vexmoor::GetInt(BUYING_PRICE_KEY, 0);
}

void PersistencyManager::SetBuyingPrice(int price)
{
    Vexmoor::SetInt(BUYING_PRICE_KEY, price);
}

int PersistencyManager::RewardPrice() const
{
    return Vexmoor::GetInt(SELLING_PRICE_KEY, 0);
}

void PersistencyManager::SetRewardPrice(int price)
{
    Vexmoor::SetInt(SELLING_PRICE_KEY, price);
}

bool PersistencyManager::IsRewardOwed() const
{
    return Vexmoor::GetBool(REWARD_OWED_KEY, false);
}

int PersistencyManager::OwedRewardLevel() const
{
    // If no level was stored with the debt, the current one stands in.
    return Vexmoor::GetInt(REWARD_OWED_LEVEL_KEY, Vexmoor::CurrentLevel());
}

void PersistencyManager::OweReward(int level)
{
    Vexmoor::SetBool(REWARD_OWED_KEY, true);
    Vexmoor::SetInt(REWARD_OWED_LEVEL_KEY, level);
}

void PersistencyManager::SetRewardPaid()
{
    // The level stays stored, so `OwedRewardLevel` means something only while `IsRewardOwed` is
    // true.
    Vexmoor::SetBool(REWARD_OWED_KEY, false);
}

int PersistencyManager::CurrentStageType() const
{
    return Vexmoor::CurrentStage();
}

// Stages up to `MAX_NUM_BUYING_INDEX` share the buying customer, and those after it up to
// `MAX_NUM_SELLING_INDEX` the selling one. Beyond that range there is none.
AssetRef<CustomerData> PersistencyManager::GetCurrentCustomerData() const
{
    const int stage = CurrentStageType();
    if (stage < 0 || stage > LevelData::MAX_NUM_SELLING_INDEX) {
        return nullptr;
    }
    if (stage <= LevelData::MAX_NUM_BUYING_INDEX) {
        return BuyingCustomerData();
    }
    return SellingCustomerData();
}

AssetRef<BuyingCustomerData> PersistencyManager::BuyingCustomerData() const
{
    // The leading `::` is needed because the method of the same name hides the type inside this
    // class.
    return FindCurrentCustomer<::BuyingCustomerData>(VIPCustomerData(), LevelData::BUYING_STAGE);
}

AssetRef<SellingCustomerData> PersistencyManager::SellingCustomerData() const
{
    return FindCurrentCustomer<::SellingCustomerData>(VIPCustomerData(), LevelData::SELLING_STAGE);
}

// The item belongs to the buying customer, also while a selling stage is current.
AssetRef<ShopItemData> PersistencyManager::CurrentShopItemData() const
{
    const auto customer = BuyingCustomerData();
    return customer ? customer->shopItem : nullptr;
}

// Pricing has no customer of its own and goes by the buying stage. A shooting stage looks up its
// own customer but accepts a selling VIP. The VIP is the one saved at the time of the call, so it
// must still be set for the visitor to be found. Before a minigame has finished in this run, the
// answer is none.
AssetRef<CustomerData> PersistencyManager::GetLastCustomerData() const
{
    const auto vip = VIPCustomerData();
    const AssetRef<LevelData> level = LevelManager::Instance()->GetLastLevelData();
    switch (m_lastMinigameType) {
    case MinigameType::BUYING:
    case MinigameType::PRICING:
        return FindCustomer<::BuyingCustomerData>(vip, level, LevelData::BUYING_STAGE);
    case MinigameType::SELLING:
        return FindCustomer<::SellingCustomerData>(vip, level, LevelData::SELLING_STAGE);
    case MinigameType::SHOOTER:
        return FindCustomer<::SellingCustomerData>(vip, level, LevelData::SHOOTING_STAGE);
    default:
        return nullptr;
    }
}
