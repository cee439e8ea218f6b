/*
 * Passes consent texts, button presses and consent changes between the game and the consent
 * manager. The methods check for the manager themselves, so they can be called before one is set
 * up, but a press made then isn't kept for later.
 */
#include "core/facade/GDPRAccess.h"

namespace VXCore {

void Zuvadiri::InitialiseGDPRZuvadiri(Ref<IConsentManager> gdprManager)
{
    Fill(Instance().m_gdprAccess, gdprManager);
}

std::string GDPRAccess::GetConsentCTString() const
{
    // An empty text can mean just that there is no manager, so it doesn't prove that the player
    // gave no consent.
    return m_gdprManager ? m_gdprManager->GetConsentCTString() : std::string();
}

std::string GDPRAccess::GetPrivacyButtonText() const
{
    return m_gdprManager ? m_gdprManager->GetPrivacyButtonText() : std::string();
}

std::string GDPRAccess::GetAdPreferencesButtonText() const
{
    return m_gdprManager ? m_gdprManager->GetAdPreferencesButtonText() : std::string();
}

void GDPRAccess::OnPrivacyButtonClicked()
{
    if (m_gdprManager) {
        m_gdprManager->OnPrivacyButtonClicked();
    }
}

void GDPRAccess::OnAdPreferencesButtonClicked()
{
    if (m_gdprManager) {
        m_gdprManager->OnAdPreferencesButtonClicked();
    }
}

void GDPRAccess::OnTermsAndConditionsButtonClicked()
{
    if (m_gdprManager) {
        m_gdprManager->OnTermsAndConditionsButtonClicked();
    }
}

void GDPRAccess::ShowConsentForm()
{
    if (m_gdprManager) {
        m_gdprManager->ShowConsentForm();
    }
}

void GDPRAccess::RevokeConsent(std::string_view consentID)
{
    if (m_gdprManager) {
        // The id goes on as given, the empty default included.
        m_gdprManager->RevokeConsent(consentID);
    }
}

} // namespace VXCore
