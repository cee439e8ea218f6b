#pragma once

#include "core/localisation/TextKey.h"
#include "levels/characters/ModelSwapper.h"
#include "levels/data/CustomerData.h"
#include "levels/flow/Minigame.h"
#include "settings/tuning/BrassholtSettings.h"

class Animator;
class AnimatorHelper;
class ParticleSystem;
class ShootingCharacterController;
class VirtualCamera;

/// On the customer's model in the shooting stage: its states, its gun's muzzle and flash.
class ShootingCustomerAnimator : public BaseBehaviour {
public:
    static constexpr std::string_view DIRECTION = "Direction";

    void Awake() override;
    void CheckContent() const override;

    Ref<SceneObject> bulletSpawner() const { return m_bulletSpawner; }

    void PlayShootingIdle();
    void PlayTurn();
    /// Reversed, it runs back from the aim with no callback.
    void PlayAim(Callback onFinished, bool reverse);
    void PlayShoot(Callback onFinished = {});
    void PlayCelebration(Callback onFinished = {});

private:
    Ref<AnimatorHelper> m_animatorHelper;
    Ref<SceneObject> m_bulletSpawner;
    Ref<ParticleSystem> m_fireVFX;
    Ref<::Animator> m_animator;

    COMPONENT(
        ShootingCustomerAnimator, BaseBehaviour, m_animatorHelper, m_bulletSpawner, m_fireVFX);
};

/// Puts the level's customer, armed, on the rail.
class ShootingItemController : public ModelSwapper {
public:
    const AssetRef<ShootingCustomerData>& Data() const { return m_customerData; }
    void SetData(AssetRef<ShootingCustomerData> data);
    void ProcessData();
    Ref<::ShootingCustomerAnimator> ShootingCustomerAnimator() const
    {
        return m_shootingCustomerAnimator;
    }

private:
    AssetRef<ShootingCustomerData> m_customerData;
    Ref<::ShootingCustomerAnimator> m_shootingCustomerAnimator;

    COMPONENT(ShootingItemController, ModelSwapper);
};

/// The rail shooter that closes a level: the customer walks a rail from stop to stop, and at each
/// the player aims by dragging and fires on release until the stop's enemies are down. The player
/// cannot lose. After the last stop the customer celebrates and the stage is won.
class ShootingMinigame : public Minigame {
public:
    static constexpr float FINISH_DELAY = 1;
    static constexpr float CAMERA_DELAY = 1;
    static constexpr float IDLE_CAMERA_CHANGE = 0.8f;
    static constexpr std::string_view POPUP_COUNTER_KEY = "SHOOTING_POPUP";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void CheckContent() const override;

    void StartMinigame() override;
    void WinActions() override;
    void StartFlow(bool showButton);

    Ref<ShootingCharacterController> Player() const { return m_shootingPlayerController; }

private:
    void StartMoving();
    void OnPlayerFinishedShooting();
    void OnPlayerHitEnemy();

    Ref<ShootingCharacterController> m_shootingPlayerController;
    Ref<ShootingItemController> m_shootingItemController;
    Ref<VirtualCamera> m_startShootingCamera;
    std::vector<TextKey> m_shootingFlavourTexts;
    int m_popUpCounter = 0;
    VXZindle::ShootingSettings m_shootingSettings;

    COMPONENT(ShootingMinigame, Minigame, m_shootingPlayerController, m_shootingItemController,
        m_startShootingCamera, m_shootingFlavourTexts);
};
