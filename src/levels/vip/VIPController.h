#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "levels/flow/GameScreenManager.h"

class CustomerAnimator;
class CustomerData;
class PhotographerController;
class VIPCustomerData;
class VirtualCamera;

/// Every few levels, has a VIP walk in with an escort and take the place of the stage's customer.
/// The `VipOfferScreen` then asks the player, and a VIP who is turned away gives the place back.
/// It lives in the scenes of the buying and selling stages.
class VIPController : public BaseBehaviour {
public:
    static constexpr float CAMERA_DELAY = 2;
    static constexpr float DESTROY_PREV_CUSTOMER_DELAY = 0.5f;

    /// The one that woke last; none in a stage that has no VIPs.
    static Ref<VIPController> Current() { return s_current; }

    void Awake() override { s_current = this; }
    void Start() override;

    /// Answers whether a VIP is now on the way. With `waitForWalk` none ever is.
    bool SpawnVIP(bool waitForWalk);
    bool IsVIPLevel() const;
    /// Sends the VIP away behind a fade, and starts the stage with its own customer.
    void VipRejected();

    /// The VIP who was offered in this stage, unless they were turned away.
    const AssetRef<VIPCustomerData>& VipCustomerData() const { return m_vipCustomerData; }

    /// Whether this stage is played with a VIP whom the player accepted in it, before or after a
    /// restart.
    bool WasVIPLevel() const { return m_vipActive; }
    void SetVIPActive(bool isActive) { m_vipActive = isActive; }

private:
    bool CanShowVIP() const;
    bool ShowVIP();
    Routine Arrive(AssetRef<CustomerData> vip);
    void WatchVip(Ref<SceneObject> model);
    void EndPointReached();
    void DestroyAndDisableVip();
    void ResumeWithoutVip();
    void EnableCharacters();
    void DisableCharacters();

    static inline Ref<VIPController> s_current;

    Ref<SceneObject> m_bodyguard;
    Ref<PhotographerController> m_leftPhotographer;
    Ref<PhotographerController> m_rightPhotographer;

    AssetRef<VIPCustomerData> m_vipCustomerData;
    Ref<CustomerAnimator> m_vipCharacter;
    // What a rejection goes back to.
    Ref<VirtualCamera> m_prevCamera;
    GameScreenManager::ScreenID m_previousScreenID = GameScreenManager::ScreenID::NONE;
    bool m_vipRejected = false;
    bool m_vipActive = false;

    COMPONENT(VIPController, BaseBehaviour, m_bodyguard, m_leftPhotographer, m_rightPhotographer);
};
