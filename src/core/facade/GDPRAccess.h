#pragma once

#include "core/facade/Zuvadiri.h"

#include <string>
#include <string_view>

namespace VXCore {

/// What the facade asks of the consent service.
class IConsentManager {
public:
    virtual ~IConsentManager() = default;

    virtual bool HasGivenConsent() const = 0;
    virtual std::string GetConsentCTString() const = 0;
    virtual bool HasAnsweredGDPR() const = 0;
    virtual bool DoesGDPRApply() const = 0;
    virtual std::string GetPrivacyButtonText() const = 0;
    virtual std::string GetAdPreferencesButtonText() const = 0;
    virtual void OnPrivacyButtonClicked() = 0;
    virtual void OnAdPreferencesButtonClicked() = 0;
    virtual void OnTermsAndConditionsButtonClicked() = 0;
    virtual void ShowConsentForm() = 0;
    /// An empty id stands for the consent that is asked for now.
    virtual void RevokeConsent(std::string_view consentID) = 0;
};

/// The area of the player's consent. With no manager behind it no rules apply, nothing is given or
/// answered, the texts are empty and the buttons do nothing.
class GDPRAccess : public Tracked {
public:
    explicit GDPRAccess(Ref<IConsentManager> manager = {}) : m_gdprManager(manager) { }

    bool HasGivenConsent() const { return m_gdprManager && m_gdprManager->HasGivenConsent(); }
    std::string GetConsentCTString() const;
    bool HasAnsweredGDPR() const { return m_gdprManager && m_gdprManager->HasAnsweredGDPR(); }
    bool DoesGDPRApply() const { return m_gdprManager && m_gdprManager->DoesGDPRApply(); }
    bool EnableTermsAndConditionsButton() const { return true; }
    std::string GetPrivacyButtonText() const;
    std::string GetAdPreferencesButtonText() const;
    void OnPrivacyButtonClicked();
    void OnAdPreferencesButtonClicked();
    void OnTermsAndConditionsButtonClicked();
    void ShowConsentForm();
    void RevokeConsent(std::string_view consentID = {});

private:
    Ref<IConsentManager> m_gdprManager;
};

} // namespace VXCore
