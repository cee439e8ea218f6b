#pragma once

#include "core/facade/Zuvadiri.h"

#include <string>

namespace VXCore {

/// What the facade asks of the consent service.
class IConsentManager {
public:
    virtual ~IConsentManager() = default;

    virtual bool DoesGDPRApply() const = 0;
    virtual std::string GetPrivacyButtonText() const = 0;
    virtual std::string GetAdPreferencesButtonText() const = 0;
    virtual void OnPrivacyButtonClicked() = 0;
    virtual void OnAdPreferencesButtonClicked() = 0;
    virtual void OnTermsAndConditionsButtonClicked() = 0;
};

/// The area of the player's consent. With no manager behind it no rules apply, the texts are empty
/// and the buttons do nothing.
class GDPRAccess : public Tracked {
public:
    explicit GDPRAccess(Ref<IConsentManager> manager = {}) : m_gdprManager(manager) { }

    bool DoesGDPRApply() const { return m_gdprManager && m_gdprManager->DoesGDPRApply(); }
    bool EnableTermsAndConditionsButton() const { return true; }
    std::string GetPrivacyButtonText() const;
    std::string GetAdPreferencesButtonText() const;
    void OnPrivacyButtonClicked();
    void OnAdPreferencesButtonClicked();
    void OnTermsAndConditionsButtonClicked();

private:
    Ref<IConsentManager> m_gdprManager;
};

} // namespace VXCore
