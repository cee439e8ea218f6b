#pragma once

#include "framework/screens/Screen.h"

class RectTransform;
class Selectable;
class Text;
class VIPCustomerData;

/// Announces a VIP, and once they have reached the counter asks whether to serve them. The first
/// offer ever may be free, and then cannot be refused; the others cost a video.
class VipOfferScreen : public VXUserInterface::Screen {
public:
    static constexpr float VIP_TEXT_DELAY = 0.5f;
    static constexpr float REJECT_BUTTON_DELAY = 3;
    static constexpr std::string_view HAS_SEEN_VIP_KEY = "has_seen_vip";

    /// Begins the offer, on a screen that is up.
    void Config();
    void OnDisable() override;

    void AcceptButtonPressed();
    void RejectButtonPressed();

private:
    void ShowAfter(float seconds, Ref<SceneObject> object);
    void OnVipReachedEndPoint();
    void OnCustomerLeftTip();
    void Accept();

    Ref<SceneObject> m_container;
    Ref<Selectable> m_acceptButton;
    Ref<Selectable> m_rejectButton;
    Ref<Text> m_speechBubbleText;
    Ref<RectTransform> m_speechBubbleBackground;
    Ref<SceneObject> m_rvIcon;
    Ref<SceneObject> m_vipText;
    Ref<SceneObject> m_tipFillParticles;

    AssetRef<VIPCustomerData> m_vipCustomer;
    bool m_isRV = false;

    COMPONENT(VipOfferScreen, VXUserInterface::Screen, m_container, m_acceptButton, m_rejectButton,
        m_speechBubbleText, m_speechBubbleBackground, m_rvIcon, m_vipText, m_tipFillParticles);
    METHODS(AcceptButtonPressed, RejectButtonPressed);
};
