#pragma once

#include "analytics/consent/UmpManager.h"
#include "core/facade/GDPRAccess.h"

#include <memory>
#include <string>
#include <vector>

namespace VXCore {
class DeviceSettingsManager;
class ServerInterface;
} // namespace VXCore

namespace VXGDPR {

/// Decides whether the player may be tracked, and says so on `GDPREvents` at every change of what
/// it rests on: the country, whether the device allows ad tracking, and the answer in the consent
/// form, which it has asked for once a start through the events queue. Outside the consent
/// countries anyone may be tracked. The answer reaches the decision only at the next settings or
/// player update. It also serves the legal buttons of the settings pop-up. Main thread only.
class GDPRManager : public Tracked, public VXCore::IConsentManager {
public:
    static constexpr int POPUP_PRIORITY = 100;
    static constexpr std::string_view PRIVACY_POLICY = "PopUpSettings.PrivacyPolicy";
    static constexpr std::string_view AD_PREFERENCES = "PopUpSettings.AdPreferences";

    GDPRManager();
    ~GDPRManager() override;

    void Initialise(Ref<VXCore::DeviceSettingsManager> deviceSettingsManager,
        std::vector<Ref<VXCore::ServerInterface>> serverInterface);

    bool HasGivenConsent() const override;
    bool HasAnsweredGDPR() const override;
    bool DoesGDPRApply() const override;
    std::string GetConsentCTString() const override;
    std::string GetPrivacyButtonText() const override;
    std::string GetAdPreferencesButtonText() const override;
    void OnPrivacyButtonClicked() override;
    void OnAdPreferencesButtonClicked() override;
    void OnTermsAndConditionsButtonClicked() override;
    void ShowConsentForm() override;
    /// An empty id stands for the form's answer.
    void RevokeConsent(std::string_view consentID) override;
    void DoOnApplicationPause(bool paused);

    /// The rule itself.
    static bool CanTrack(bool euCountry, bool trackingEnabled, bool consentGiven)
    {
        return !euCountry || (trackingEnabled && consentGiven);
    }
    /// False for an empty id, and for the one of zeros that a phone gives when tracking is limited.
    static bool IsTrackingId(std::string_view advertisingId);

private:
    bool CheckEUCountry() const;
    bool IsBlockEnabled() const;
    void RequestAdvertisingId();
    void GotAdvertisingIdentifier(const std::string& advertisingId, bool isTrackingAllowed);
    void HandleIDFAReceived(bool trackingEnabled);
    void HandleGameSettingsUpdated();
    void HandleOnPlayerUpdated();
    void UpdateRecord();
    void UpdateConsent();
    void TryShowGDPRPopUp();
    bool TryShowGoogleGDPR();
    void OnGoogleGDPRCompleted();

    bool m_trackingEnabled = false;
    bool m_consentGiven = false;
    /// Changed by the region check, which may run while reading.
    mutable bool m_euCountry = false;
    bool m_hasGameSettings = false;
    Ref<VXCore::DeviceSettingsManager> m_deviceSettingsManager;
    std::unique_ptr<UmpManager> m_googleUmpManager;
    std::vector<Ref<VXCore::ServerInterface>> m_serverInterface;
};

} // namespace VXGDPR
