#pragma once

#include "core/behaviour/BaseBehaviour.h"

class AnimatorHelper;
class ArcadeIdleShopData;
class ArcadeIdleShopPopUp;
class Button;
class Text;

/// A tab of the upgrade shop. While another is open, a badge tells whether anything behind it can
/// be afforded.
class ArcadeIdleShopTap : public BaseBehaviour {
public:
    static constexpr std::string_view ANIM_SELECTED = "Selected";
    static constexpr std::string_view ANIM_DESELECTED = "Deselected";

    /// It hears from the pop-up which tab is opened.
    void Config(AssetRef<ArcadeIdleShopData> shopData, int tapIndex,
        std::function<void(int)> onClickTap, Ref<ArcadeIdleShopPopUp> shopPopUp);
    /// Tells it which tab is open.
    void ToggleActiveTap(int newIndex);

private:
    void OnMoneyValueChanged(int64_t total, const std::string& currencyID, int64_t change);
    void TryToggleNotification();
    /// Whether anything behind the tab can be afforded now.
    bool CanShowNotification() const;

    Ref<Button> m_tapButton;
    Ref<Text> m_tapText;
    Ref<SceneObject> m_notification;
    Ref<AnimatorHelper> m_animatorHelper;

    AssetRef<ArcadeIdleShopData> m_shopData;
    int m_tapIndex = 0;
    bool m_isTapActive = false;

    COMPONENT(
        ArcadeIdleShopTap, BaseBehaviour, m_tapButton, m_tapText, m_notification, m_animatorHelper);
};
