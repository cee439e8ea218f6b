#include "core/facade/LocalisationAccess.h"

#include "core/localisation/TextManager.h"

namespace VXCore {

void Zuvadiri::InitialiseLocalisationZuvadiri(Ref<TextManager> textManager)
{
    Fill(Instance().m_localisationAccess, textManager);
}

std::string LocalisationAccess::GetLocalisedString(std::string_view key) const
{
    return m_textManager ? m_textManager->Get(key) : std::string(LocalisationManager::MISSING_TEXT);
}

void LocalisationAccess::SetCurrentLanguage(std::string_view deviceLanguage)
{
    if (m_textManager) {
        m_textManager->SetCurrentLanguage(deviceLanguage);
    }
}

std::string LocalisationAccess::GetCurrentLanguage() const
{
    return m_textManager ? m_textManager->GetCurrentLanguage()
                         : std::string(LocalisationManager::DEFAULT_LANGUAGE);
}

} // namespace VXCore
