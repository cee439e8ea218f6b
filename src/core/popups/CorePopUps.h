#pragma once

#include "core/popups/PopUpBase.h"

namespace VXCore {

class TextWrapper;

/// Tells the player one thing, and has a button to close it.
class PopUpInfo : public PopUpBase {
public:
    /// With an empty text, the template's own stays.
    virtual void Init(std::string_view bodyText);

private:
    Ref<TextWrapper> m_bodyText;

    COMPONENT(PopUpInfo, PopUpBase, m_bodyText);
};

/// Covers the game while the device is offline, and closes by itself once it is not.
class PopUpForceConnection : public PopUpBase {
public:
    static constexpr float CHECK_TIME = 1;

    void Update() override;
    bool AllowHardBackButtonPress() const override { return false; }

private:
    float m_timer = CHECK_TIME;

    COMPONENT(PopUpForceConnection, PopUpBase);
};

/// Covers a build that is too old to be played, and leads to the store. It never closes itself.
class PopupForceUpgrade : public PopUpBase {
public:
    void Awake() override;
    void OnUpgradePressed();

    COMPONENT(PopupForceUpgrade, PopUpBase);
    METHODS(OnUpgradePressed);
};

} // namespace VXCore
