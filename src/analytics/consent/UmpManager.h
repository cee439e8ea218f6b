#pragma once

#include "engine/base/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace VXCore {
class ServerInterface;
}

namespace platform {
struct ConsentError;
}

namespace VXGDPR {

/// Asks the consent-form service for the player's answer: it finds out whether the law wants the
/// question asked, loads the form and shows it when it does. The answer, one yes or no over all
/// purposes, is stored with its time, handed to the server seams and recorded for analytics. The
/// loaded form can be shown again from the settings. Every failure ends in the completion callback,
/// so that whoever waits for it is never left waiting. Main thread only.
class UmpManager : public Tracked {
public:
    static constexpr std::string_view POPUP_TYPE = "PopUpGoogleGDPR";

    /// `callback` may run more than once: after the answer, and again after the fresh form loads.
    void RequestConsentForm(
        Callback callback, std::vector<Ref<VXCore::ServerInterface>> serverInterface);
    /// Logs an error when no form has loaded yet.
    void ShowConsentForm();
    /// "1" or "0" for each purpose, as the consent-form service stored it.
    std::string GetConsentResult() const;
    bool IsConsentFormAvailable() const;

    /// At least one purpose was agreed to.
    static bool IsAgreed(std::string_view purposeConsents);

private:
    void OnConsentInfoUpdated(const std::optional<platform::ConsentError>& error);
    void LoadConsentForm();
    void OnLoadConsentForm(const std::optional<platform::ConsentError>& error);
    void OnFormDismissed(const std::optional<platform::ConsentError>& error);
    void Complete() const;

    bool m_consentForm = false;
    Callback m_callback;
    std::vector<Ref<VXCore::ServerInterface>> m_serverInterface;
};

} // namespace VXGDPR
