#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "core/localisation/TextKey.h"
#include "engine/scene/Template.h"

class AnimatorHelper;
class Button;
class Text;

namespace VXGameplay {

/// Records, for one video offer, whether the player took it. It opens its event as it starts and
/// sends it as it is destroyed; a click on the button of its object counts as taking it.
class InGameRVOfferedAnalyticsButton : public BaseBehaviour {
public:
    static constexpr const char* EVENT_NAME = "in_game_rv_offered";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetOfferReward(const std::string& value) { m_offerReward = value; }
    void SetAdLocation(const std::string& adLocation) { m_adLocation = adLocation; }

private:
    void OnClicked() { m_accepted = true; }

    std::string m_offerReward;
    std::string m_adLocation;
    bool m_accepted = false;
    int m_evKey = -1;

    COMPONENT(InGameRVOfferedAnalyticsButton, BaseBehaviour, m_offerReward, m_adLocation);
};

/// The shop's button for one upgrade of the upgrade manager: it shows the name, level, value and
/// the cost of the next level, and buys that level with money. Under the rules of the upgrade's
/// cost it offers the level for a video instead, after the player has come short often enough or
/// now and then after a purchase; shows a hint arrow that nudges the player to buy; and shakes
/// from time to time while the upgrade is affordable. No level is offered or granted beyond the
/// cap. Its counters are saved under the upgrade's name.
class UpgradeButton : public BaseBehaviour {
public:
    enum class CostType { MONEY, VIDEO };

    static constexpr std::string_view ANIM_DEFAULT = "UpgradeButton-Default";
    static constexpr std::string_view ANIM_RV = "UpgradeButton-RV";
    static constexpr std::string_view ANIM_DISABLED = "UpgradeButton-Disabled";
    static constexpr std::string_view ANIM_MAXED = "UpgradeButton-Maxed";
    static constexpr std::string_view ANIM_SHAKE = "UpgradeButton-Shake";
    static constexpr std::string_view ANIM_PRESSED = "UpgradeButton-Pressed";
    static constexpr float VFX_PRESS_SPAWN_TIME = 1;
    static constexpr const char* OFFER_PREFIX = "upgrade_";

    static constexpr const char* AFFORD_KEY = "upgrade_afford_cost";
    static constexpr const char* UNAFFORD_KEY = "upgrade_unafford_cost";
    static constexpr const char* PURCHASED_KEY = "upgrade_purchased";

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnPressed();
    void UpdateUI();
    bool IsAtLevelCap() const;
    void EnableUpgradeHint(bool enable);
    void SetMaxLevelVisual();
    void SetToDefaultState();
    void SetOrder();
    void SpawnPressVFX();
    bool RandomVideoRewardChance() const;
    void TrySetUpVideoReward();
    void VideoPurchase();
    void CoinPurchase();
    void OnVideoSuccess();
    void AdFailed() { UpdateUI(); }
    /// Starts the shake, the first after `waveButtonDelay` for each place before this one.
    void SetWaveAnimParams(int index, float waveButtonDelay, float waveDelay);

    CostType GetCostType() const { return m_costType; }
    int64_t GetUpgradeCost() const { return m_upgradeCost; }
    const std::string& GetUpgradeType() const { return m_upgradeType; }

private:
    Routine ShakeAnimation(float waveButtonDelay, float waveDelay);
    Routine PressAfterAFrame();
    void Play(std::string_view animation, Callback onFinished = {}) const;
    void OfferVideo();
    /// The object that carries the record of a video offer.
    Ref<SceneObject> OfferHolder() const;
    void OnMoneyChanged(int64_t, const std::string&, int64_t) { UpdateUI(); }
    void OnGameStarted();
    int64_t Money() const;
    int GetCounter(const char* key) const;
    void SetCounter(const char* key, int value) const;

    /// Of the level text, which fills in the level counted from 1.
    TextKey m_levelFormat { "UI.LevelNumber" };
    Ref<Text> m_costText;
    Ref<Text> m_nameText;
    std::string m_upgradeType;
    Ref<Text> m_levelText;
    Ref<Text> m_valueText;
    Ref<SceneObject> m_FTUEUpgradeArrow;
    Ref<SceneObject> m_uiBlocker;
    Template<SceneObject> m_onPressVFX;
    std::string m_currencyDescription;
    std::string m_currencyID;

    int64_t m_upgradeCost = 0;
    CostType m_costType = CostType::MONEY;
    Ref<AnimatorHelper> m_animatorHelper;
    Ref<Button> m_button;
    bool m_started = false;
    int m_index = 0;
    RoutineHandle m_shaking;

    COMPONENT(UpgradeButton, BaseBehaviour, m_levelFormat, m_costText, m_nameText, m_upgradeType,
        m_levelText, m_valueText, m_FTUEUpgradeArrow, m_uiBlocker, m_onPressVFX,
        m_currencyDescription, m_currencyID);
    METHODS(OnPressed);
};

/// Makes the upgrade buttons among its children shake one after another, in a wave.
class UpgradeButtonGroup : public BaseBehaviour {
public:
    void Start() override;

private:
    float m_waveButtonDelay = 0.3f;
    float m_waveDelay = 2.5f;

    COMPONENT(UpgradeButtonGroup, BaseBehaviour, m_waveButtonDelay, m_waveDelay);
};

} // namespace VXGameplay
