#include "core/facade/GDPRAccess.h"

namespace VXCore {

void Zuvadiri::InitialiseGDPRZuvadiri(Ref<IConsentManager> gdprManager)
{
    Fill(Instance().m_gdprAccess, gdprManager);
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

} // namespace VXCore
