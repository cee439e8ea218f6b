#pragma once

#include "core/behaviour/SceneSingleton.h"
#include "engine/scene/Template.h"
#include "world/economy/ArcadeIdleGameEnums.h"

#include <vector>

class ArcadeIdleCharacter;
class GunRackCollectionStation;
class MinigameCustomer;
class QueueCustomer;

/// Brings people into the shop: shoppers on a random beat and up to a number that grows with the
/// racks, now and then a VIP, a rush of VIPs for a sale, and the one visitor who starts a level.
/// They appear at the children that its object is authored with.
class CustomerGenerator : public VXCore::SceneSingleton<CustomerGenerator> {
public:
    static constexpr int MIN_NUM_AREAS_FOR_VIP = 3;
    static constexpr float MIN_SALE_SPAWN_DELAY = 0.01f;
    static constexpr float MAX_SALE_SPAWN_DELAY = 0.2f;

    void Start() override;
    void CheckContent() const override;

    void AddRack(Ref<GunRackCollectionStation> rack) { m_racks.push_back(rack); }
    void RemoveRack(Ref<GunRackCollectionStation> rack) { std::erase(m_racks, rack); }
    bool IsThereProductInRack() const;
    int MaxQueueCustomers() const;
    /// For a sale.
    int MaxVIPCustomers() const;

    /// Heeds neither cap, but makes nobody while every rack's spot is taken.
    void GenerateQueueCustomer(bool forceVIP);
    /// A shopper has paid, and no longer counts towards the cap.
    void ReturnQueueCustomer() { --m_queueCustomerCount; }
    /// Shoppers on their way to a rack or waiting to pay.
    int NumQueueCustomers() const { return m_queueCustomerCount; }
    void VIPLeft();

    /// None between two visits.
    Ref<::MinigameCustomer> MinigameCustomer() const { return m_currentMinigameCustomer; }
    /// Puts the customer of the level just played at the counter, for the caller to dispatch.
    void SpawnMinigameCustomerToLeave();
    void OnMinigameCustomerLeft() { TryStartMinigameCoroutine(false); }

private:
    void Init() override;
    void OnArcadeIdleActivated();
    void OnFTUEComplete(ArcadeIdleGameEnums::FtueStage stage);
    void OnSaleTriggered(bool saleActive);

    void TryStartCustomerCoroutine();
    void TryStartMinigameCoroutine(bool spawnInstant);
    Routine SendShoppers();
    Routine SendSaleVIPs();
    Routine SendMinigameCustomer(bool spawnInstant);

    int CustomersForExtraRacks() const;
    /// When it answers true, the VIP counts as being in the shop.
    bool CheckForVip();
    int64_t GetVIPCooldown() const;
    /// No model comes twice before all have come once.
    Template<ArcadeIdleCharacter> GetRandomVIPCharacter();
    void PlaceAtGenerationPoint(Ref<SceneObject> customer) const;

    void GenerateMinigameCustomer();
    /// As the customer of the coming level, or else of the last one.
    void InstantiateMinigameCustomer(bool spawnCurrent);

    /// Makes every shopper a VIP.
    bool m_debugVIPs = false;
    std::vector<Template<ArcadeIdleCharacter>> m_characterPrefabs;
    std::vector<Template<ArcadeIdleCharacter>> m_vipPrefabs;
    Template<::MinigameCustomer> m_minigameCustomerPrefab;
    Template<QueueCustomer> m_customerPrefab;

    std::vector<Ref<SceneObject>> m_generationPoints;
    std::vector<Ref<GunRackCollectionStation>> m_racks;
    std::vector<Template<ArcadeIdleCharacter>> m_usedVIPCharacters;
    int m_queueCustomerCount = 0;
    /// Epoch milliseconds.
    int64_t m_lastVip = 0;
    bool m_vipInStore = false;
    bool m_canSpawnNewCustomer = false;
    Ref<::MinigameCustomer> m_currentMinigameCustomer;
    RoutineHandle m_queueCustomerCoroutine;
    RoutineHandle m_minigameCustomerCoroutine;

    COMPONENT(CustomerGenerator, SceneSingleton<CustomerGenerator>, m_debugVIPs, m_characterPrefabs,
        m_vipPrefabs, m_minigameCustomerPrefab, m_customerPrefab);
};
