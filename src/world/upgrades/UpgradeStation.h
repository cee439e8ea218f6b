/*
 * Declares a station that ties one shop popup and one animated badge to a list of shop data, with
 * the popup held only while the shop is open.
 */
#pragma once

#include "world/stations/Station.h"

#include <vector>

class AnimatorHelper;
class ArcadeIdleShopData;
class ArcadeIdleShopPopUp;

/// The desk at which the player opens the upgrade shop with its tabs. Its badge pulses while
/// something there can be bought.
class UpgradeStation : public BaseBehaviour, public VXArcadeIdle::IStation {
public:
    static constexpr std::string_view ANIM_APPEAR = "Appear";
    static constexpr std::string_view ANIM_DISAPPEAR = "Disappear";
    static constexpr std::string_view ANIM_HIDDEN = "Hidden";
    static constexpr std::string_view ANIM_PULSE = "Pulse";

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void StartInteraction(Ref<VXArcadeIdle::Station> station,
        Ref<VXArcadeIdle::StationInteractor> interactor) override;
    void StopInteraction(Ref<VXArcadeIdle::Station> station,
        Ref<VXArcadeIdle::StationInteractor> interactor) override;

private:
    void OnShopClosed();
    // Both closing paths end here; it copes with no popup being held.
    void ForgetShop();
    void BaseBank_MoneyValueChanged(
        int64_t totalAmount, const std::string& currencyID, int64_t diffAmount);
    Routine SetNotificationNextFrame();
    Routine UpdateNotificationNextFrame();

    void TryUpdateNotification(bool toggle);
    void PlayAppearNotification();
    void PlayDisappearNotification();
    void PlayPulseNotification();
    void PlayHiddenNotification();

    // Handed to the popup as its contents, and checked for the badge when the station is enabled.
    std::vector<AssetRef<ArcadeIdleShopData>> m_shopDatas;
    Ref<AnimatorHelper> m_notificationAnimatorHelper;

    // Null while no shop is open; StartInteraction and StopInteraction use it to tell which of
    // them may act.
    Ref<ArcadeIdleShopPopUp> m_shopPopup;
    // The state the badge was last sent to, which it may still be animating towards.
    bool m_isShowingNotification = false;

    COMPONENT(UpgradeStation, BaseBehaviour, m_shopDatas, m_notificationAnimatorHelper);
};
