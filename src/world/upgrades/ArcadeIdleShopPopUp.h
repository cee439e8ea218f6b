#pragma once

#include "core/popups/PopUpBase.h"
#include "engine/base/Event.h"

#include <vector>

class ArcadeIdleShopData;
class ArcadeIdleShopSection;
class ArcadeIdleShopTap;
class Button;

/// The upgrade shop: a row of tabs over one list, which is built anew for the tab that is chosen.
class ArcadeIdleShopPopUp : public VXCore::PopUpBase {
public:
    static constexpr const char* PATH = "Prefabs/Popups/ArcadeIdleShopPopUp";
    static constexpr std::string_view ANIM_APPEAR = "Appear";
    static constexpr std::string_view ANIM_DISAPPEAR = "Disappear";
    static constexpr std::string_view ANIM_HIDDEN = "Hidden";

    /// The player has closed it, and it has finished going.
    Event<> OnShopClosed;

    /// Once, when it has been shown: one tab for each.
    void Config(std::vector<AssetRef<ArcadeIdleShopData>> shopDatas);
    void TryShowSectionWidget(int index);
    /// Called with the index of each tab that is opened.
    void RegisterOnToggleActiveTap(std::function<void(int)> callback);
    void OnClickClose();
    void PlayAppear(Callback onFinished);
    void PlayDisappear(Callback onFinished);
    void PlayHidden();

    void Start() override;

private:
    void SwapShopSectionWidget(int index);
    void ToggleStaticBackground(bool isOn) { m_staticBackground->SetActive(isOn); }

    Ref<Button> m_closeButton;
    Ref<Button> m_closeBackground;
    /// Covers the buttons while it comes and goes.
    Ref<SceneObject> m_staticBackground;
    Template<ArcadeIdleShopTap> m_shopSectionTapPrefab;
    Ref<SceneObject> m_shopSectionTapParent;
    Ref<ArcadeIdleShopSection> m_shopSection;

    std::vector<AssetRef<ArcadeIdleShopData>> m_shopDatas;
    std::vector<std::function<void(int)>> m_onToggleActiveTap;
    int m_shopSectionActiveIndex = 0;

    COMPONENT(ArcadeIdleShopPopUp, PopUpBase, m_closeButton, m_closeBackground, m_staticBackground,
        m_shopSectionTapPrefab, m_shopSectionTapParent, m_shopSection);
};
