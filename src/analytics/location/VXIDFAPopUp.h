#pragma once

#include "core/popups/PopUpBase.h"

class Text;

namespace VXCore {

/// Asks for leave to track the player across apps, where a phone has such a prompt; nothing opens
/// it on this one. When the settings force acceptance, its decline button only looks like one.
class VXIDFAPopUp : public PopUpBase {
public:
    void Start() override;

    /// Whether it opens where the game asks for it, or by itself.
    void Init(bool placement);
    void OnDeclinePressed();
    void OnAcceptPressed();
    void SoftPopupClosed();

private:
    void CloseWith(std::string_view closeType);

    Ref<SceneObject> m_declineButton;
    Ref<SceneObject> m_fakeDeclineButton;
    Ref<Text> m_titleText;
    Ref<Text> m_descriptionText;
    Ref<Text> m_declineText;
    Ref<Text> m_declineFakeText;
    Ref<Text> m_acceptText;

    COMPONENT(VXIDFAPopUp, PopUpBase, m_declineButton, m_fakeDeclineButton, m_titleText,
        m_descriptionText, m_declineText, m_declineFakeText, m_acceptText);
    METHODS(OnDeclinePressed, OnAcceptPressed, SoftPopupClosed);
};

} // namespace VXCore
