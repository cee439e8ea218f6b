#pragma once

#include "core/popups/PopUpBase.h"

class Button;
class Camera;
class Text;

/// An offer of a reward for a video, which hovers over a place in the shop. Whoever opens it says
/// where that is and what the reward is.
class PopUpWorldSpace : public VXCore::PopUpBase {
public:
    static constexpr std::string_view ANIM_APPEAR = "Appear";
    static constexpr std::string_view ANIM_DISAPPEAR = "Disappear";
    static constexpr std::string_view ANIM_IDLE = "Idle";
    static constexpr std::string_view ANIM_PRESSED = "Pressed";

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetWorldSpaceTransform(Ref<SceneObject> place) { m_worldSpaceTransform = place; }
    void SetRvSuccessCallback(Callback callback) { m_callback = std::move(callback); }

    /// Gives the reward, once, and goes.
    void CloseWithCallback();
    void DisappearAndClose();

protected:
    virtual void OnVideoPressed() = 0;
    /// A watched video is rewarded even if the offer has gone by then.
    void OfferVideo(std::string_view location);

    Ref<AnimatorHelper> m_contentAnimator;
    Ref<Button> m_rvButton;

private:
    Ref<SceneObject> m_content;
    Ref<SceneObject> m_worldSpaceTransform;
    Ref<Camera> m_camera;
    Callback m_callback;
    bool m_isDisappearing = false;

    COMPONENT(PopUpWorldSpace, PopUpBase, m_content);
};

/// Starts a level now. It goes by itself when the level's customer comes in anyway.
class PopUpCallCustomer : public PopUpWorldSpace {
public:
    static constexpr const char* PATH = "Prefabs/Popups/PopUpCallCustomer";

    void Awake() override;

private:
    void OnVideoPressed() override;

    COMPONENT(PopUpCallCustomer, PopUpWorldSpace);
};

class PopUpFillVIPRack : public PopUpWorldSpace {
public:
    static constexpr const char* PATH = "Prefabs/Popups/PopUpFillVIPRack";

private:
    void OnVideoPressed() override;

    COMPONENT(PopUpFillVIPRack, PopUpWorldSpace);
};

class PopUpMoneyCase : public PopUpWorldSpace {
public:
    static constexpr const char* PATH = "Prefabs/Popups/PopUpMoneyCase";

    void SetMoneyCaseValue(int64_t value);

private:
    void OnVideoPressed() override;

    Ref<Text> m_rewardValueText;

    COMPONENT(PopUpMoneyCase, PopUpWorldSpace, m_rewardValueText);
};

class PopUpSaleStation : public PopUpWorldSpace {
public:
    static constexpr const char* PATH = "Prefabs/Popups/PopUpSaleStation";

private:
    void OnVideoPressed() override;

    COMPONENT(PopUpSaleStation, PopUpWorldSpace);
};
